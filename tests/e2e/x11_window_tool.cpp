// Two things the end-to-end test needs from the X server that xdotool cannot do:
//
//   x11_window_tool close WINDOW          ask WINDOW to close, as a window manager's close box
//                                         does (a WM_DELETE_WINDOW client message); xdotool's
//                                         windowkill would destroy the window instead
//   x11_window_tool grab WINDOW X Y W H   write the W x H pixels at (X, Y) inside WINDOW to
//                                         stdout as a binary PPM (P6)
//
// WINDOW is a window id in decimal or 0x-hex, as xdotool prints it. Exit code 0 on success,
// 1 on an X error or a window that does not take close requests, 2 on a usage error.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <bit>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace cobweb {
namespace {

int report_x_error(Display* display, XErrorEvent* event) {
    char text[256];
    XGetErrorText(display, event->error_code, text, sizeof text);
    std::fprintf(stderr, "x11_window_tool: X error: %s (request %d)\n", text, event->request_code);
    std::exit(1);
}

bool parse_number(const char* text, unsigned long& value) {
    char* end = nullptr;
    value = std::strtoul(text, &end, 0);
    return end != text && *end == '\0';
}

bool takes_close_requests(Display* display, Window window, Atom delete_window) {
    Atom* protocols = nullptr;
    int count = 0;
    if (XGetWMProtocols(display, window, &protocols, &count) == 0) {
        return false;
    }
    bool found = false;
    for (int i = 0; i < count; ++i) {
        found = found || protocols[i] == delete_window;
    }
    XFree(protocols);
    return found;
}

int request_close(Display* display, Window window) {
    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom delete_window = XInternAtom(display, "WM_DELETE_WINDOW", False);
    if (!takes_close_requests(display, window, delete_window)) {
        std::fprintf(stderr, "x11_window_tool: window 0x%lx lists no WM_DELETE_WINDOW\n", window);
        return 1;
    }
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = protocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(delete_window);
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
    return 0;
}

// One 8-bit channel of a pixel, whatever the visual's mask and depth.
unsigned char channel(unsigned long pixel, unsigned long mask) {
    if (mask == 0) {
        return 0;
    }
    const int shift = std::countr_zero(mask);
    const unsigned long max = mask >> shift;
    return static_cast<unsigned char>(((pixel & mask) >> shift) * 255 / max);
}

int grab(Display* display, Window window, int x, int y, unsigned width, unsigned height) {
    XImage* image = XGetImage(display, window, x, y, width, height, AllPlanes, ZPixmap);
    if (image == nullptr) {
        std::fprintf(stderr, "x11_window_tool: XGetImage failed\n");
        return 1;
    }
    std::vector<unsigned char> rgb;
    rgb.reserve(std::size_t{width} * height * 3);
    for (unsigned row = 0; row < height; ++row) {
        for (unsigned column = 0; column < width; ++column) {
            const unsigned long pixel =
                XGetPixel(image, static_cast<int>(column), static_cast<int>(row));
            rgb.push_back(channel(pixel, image->red_mask));
            rgb.push_back(channel(pixel, image->green_mask));
            rgb.push_back(channel(pixel, image->blue_mask));
        }
    }
    XDestroyImage(image);
    std::printf("P6\n%u %u\n255\n", width, height);
    std::fwrite(rgb.data(), 1, rgb.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}

int usage() {
    std::fprintf(stderr,
                 "usage: x11_window_tool close WINDOW\n"
                 "       x11_window_tool grab WINDOW X Y WIDTH HEIGHT\n");
    return 2;
}

int run(int argc, char** argv) {
    unsigned long window = 0;
    if (argc < 3 || !parse_number(argv[2], window)) {
        return usage();
    }
    const std::string command = argv[1];
    unsigned long numbers[4] = {};
    const bool is_grab = command == "grab" && argc == 7;
    for (int i = 0; is_grab && i < 4; ++i) {
        if (!parse_number(argv[3 + i], numbers[i])) {
            return usage();
        }
    }
    if (!is_grab && !(command == "close" && argc == 3)) {
        return usage();
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "x11_window_tool: cannot open display '%s'\n",
                     std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "");
        return 1;
    }
    XSetErrorHandler(report_x_error);
    const int result =
        is_grab ? grab(display, window, static_cast<int>(numbers[0]), static_cast<int>(numbers[1]),
                       static_cast<unsigned>(numbers[2]), static_cast<unsigned>(numbers[3]))
                : request_close(display, window);
    XCloseDisplay(display);
    return result;
}

}  // namespace
}  // namespace cobweb

int main(int argc, char** argv) {
    return cobweb::run(argc, argv);
}
