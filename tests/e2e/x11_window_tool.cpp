// Two things the end-to-end test needs from the X server that xdotool cannot do:
//
//   x11_window_tool close WINDOW          ask WINDOW to close, as a window manager's close box
//                                         does (a WM_DELETE_WINDOW client message); xdotool's
//                                         windowkill would destroy the window instead
//   x11_window_tool grab WINDOW X Y W H   write the W x H pixels at (X, Y) inside WINDOW to
//                                         stdout as a binary PPM (P6)
//   x11_window_tool wait-map TITLE SECONDS  print "ready" once listening, then the id of the
//                                         first top-level window titled TITLE to be mapped;
//                                         times a program's start-up to the moment its window
//                                         appears, without polling
//
// WINDOW is a window id in decimal or 0x-hex, as xdotool prints it. Exit code 0 on success,
// 1 on an X error, a window that does not take close requests or a wait that timed out, 2 on
// a usage error.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <poll.h>

#include <bit>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace cobweb {
namespace {

bool tolerate_x_errors = false;

int report_x_error(Display* display, XErrorEvent* event) {
    if (tolerate_x_errors) {
        return 0;
    }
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

bool titled(Display* display, Window window, const std::string& title) {
    char* name = nullptr;
    if (XFetchName(display, window, &name) == 0 || name == nullptr) {
        return false;
    }
    const bool same = title == name;
    XFree(name);
    return same;
}

// Waits for the next event for at most `timeout`; false when none came.
bool next_event(Display* display, XEvent& event, std::chrono::steady_clock::time_point deadline) {
    while (XPending(display) == 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            return false;
        }
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, static_cast<int>(left.count()));
    }
    XNextEvent(display, &event);
    return true;
}

int wait_for_map(Display* display, const std::string& title, unsigned long seconds) {
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
    std::printf("ready\n");
    std::fflush(stdout);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    XEvent event;
    while (next_event(display, event, deadline)) {
        if (event.type == MapNotify && titled(display, event.xmap.window, title)) {
            std::printf("%lu\n", event.xmap.window);
            return std::fflush(stdout) == 0 ? 0 : 1;
        }
    }
    std::fprintf(stderr, "x11_window_tool: no window titled '%s' appeared\n", title.c_str());
    return 1;
}

int usage() {
    std::fprintf(stderr,
                 "usage: x11_window_tool close WINDOW\n"
                 "       x11_window_tool grab WINDOW X Y WIDTH HEIGHT\n"
                 "       x11_window_tool wait-map TITLE SECONDS\n");
    return 2;
}

// The command line as the action to run on the display; empty on a usage error.
std::function<int(Display*)> parse(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    unsigned long numbers[5] = {};
    const int count = argc - 2;
    const bool numeric = command != "wait-map";
    for (int i = numeric ? 0 : 1; i < count && i < 5; ++i) {
        if (!parse_number(argv[2 + i], numbers[i])) {
            return {};
        }
    }
    const unsigned long window = numbers[0];
    if (command == "close" && count == 1) {
        return [window](Display* display) { return request_close(display, window); };
    }
    if (command == "grab" && count == 5) {
        return [=](Display* display) {
            return grab(display, window, static_cast<int>(numbers[1]), static_cast<int>(numbers[2]),
                        static_cast<unsigned>(numbers[3]), static_cast<unsigned>(numbers[4]));
        };
    }
    if (command == "wait-map" && count == 2) {
        const std::string title = argv[2];
        // A window may vanish between its map and the look at its title; that is no failure.
        tolerate_x_errors = true;
        return [=](Display* display) { return wait_for_map(display, title, numbers[1]); };
    }
    return {};
}

int run(int argc, char** argv) {
    const std::function<int(Display*)> action = parse(argc, argv);
    if (!action) {
        return usage();
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "x11_window_tool: cannot open display '%s'\n",
                     std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "");
        return 1;
    }
    XSetErrorHandler(report_x_error);
    const int result = action(display);
    XCloseDisplay(display);
    return result;
}

}  // namespace
}  // namespace cobweb

int main(int argc, char** argv) {
    return cobweb::run(argc, argv);
}
