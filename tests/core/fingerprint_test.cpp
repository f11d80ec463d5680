// The whole program's output as one number: every graph the rate bar can ask for and every
// cobweb from every start position, hashed as they are produced. The pinned values hold on
// every CPU, so a change anywhere in the arithmetic, the number text, the mappings or the
// commands that alters one sample, caption, stroke, history line or error shows up here, on
// whichever machine it happens.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "model/cobweb.h"
#include "model/graph.h"
#include "model/history_list.h"
#include "model/plot_state.h"
#include "numeric/bit_cast.h"
#include "numeric/errors.h"
#include "plot/surface.h"

namespace cobweb {
namespace {

// FNV-1a (64-bit) over a stream of values, each written in a fixed byte order so that the
// hash does not depend on the machine's.
class Fingerprint {
public:
    void add(std::uint64_t value) {
        for (int shift = 0; shift < 64; shift += 8) {
            add_byte(static_cast<unsigned char>(value >> shift));
        }
    }
    void add(std::int64_t value) { add(static_cast<std::uint64_t>(value)); }
    void add(double value) { add(cobweb::bit_cast<std::uint64_t>(value)); }
    // The length first, so that "ab" + "c" and "a" + "bc" differ.
    void add(std::string_view text) {
        add(static_cast<std::uint64_t>(text.size()));
        for (const char c : text) {
            add_byte(static_cast<unsigned char>(c));
        }
    }
    std::uint64_t value() const { return hash_; }

private:
    void add_byte(unsigned char byte) { hash_ = (hash_ ^ byte) * 0x100000001b3u; }

    std::uint64_t hash_ = 0xcbf29ce484222325u;
};

// Each operation goes into the fingerprint as a tag and its arguments, in the order drawn.
class HashingSurface : public Surface {
public:
    explicit HashingSurface(Fingerprint& fingerprint) : fingerprint_(fingerprint) {}

    void set_pen_color(Color color) override { operation("pen", color, 0, 0, 0); }
    void set_brush_color(Color color) override { operation("brush", color, 0, 0, 0); }
    void fill_rect(std::int64_t left, std::int64_t top, std::int64_t right,
                   std::int64_t bottom) override {
        operation("fill", left, top, right, bottom);
    }
    void move_to(std::int64_t x, std::int64_t y) override { operation("move", x, y, 0, 0); }
    void line_to(std::int64_t x, std::int64_t y) override { operation("line", x, y, 0, 0); }

private:
    void operation(std::string_view tag, std::int64_t a, std::int64_t b, std::int64_t c,
                   std::int64_t d) {
        fingerprint_.add(tag);
        for (const std::int64_t argument : {a, b, c, d}) {
            fingerprint_.add(argument);
        }
    }

    Fingerprint& fingerprint_;
};

class HashingHistory : public HistoryList {
public:
    explicit HashingHistory(Fingerprint& fingerprint) : fingerprint_(fingerprint) {}

    void clear() override { fingerprint_.add(std::string_view("clear")); }
    void append(const std::string& line) override { fingerprint_.add(line); }

private:
    Fingerprint& fingerprint_;
};

// The graph for the rate position, drawn, then the cobweb from every start position with the
// rate bar at the same place: samples, caption, scale, strokes, history lines and the error
// that ends a run, if any.
void add_rate(Fingerprint& fingerprint, int rate_position) {
    HashingSurface surface(fingerprint);
    HashingHistory history(fingerprint);
    PlotState state;
    fingerprint.add(graph_command(state, rate_position));
    fingerprint.add(static_cast<std::int64_t>(state.scale_units));
    for (const double sample : state.samples) {
        fingerprint.add(sample);
    }
    plot_sequence(surface, state);
    state.stored_w = rate_from_position(rate_position);
    for (int start_position = 0; start_position <= 200; ++start_position) {
        try {
            cobweb_command(state, start_position, surface, history);
            fingerprint.add(std::string_view("no error"));
        } catch (const EMathError& error) {
            fingerprint.add(std::string_view(error.what()));
        }
    }
}

std::uint64_t fingerprint_of_rates(const std::vector<int>& rate_positions) {
    Fingerprint fingerprint;
    for (const int rate_position : rate_positions) {
        add_rate(fingerprint, rate_position);
    }
    return fingerprint.value();
}

std::vector<int> every_rate_position(int step) {
    std::vector<int> positions;
    for (int position = 0; position <= 600; position += step) {
        positions.push_back(position);
    }
    return positions;
}

std::string hex64(std::uint64_t value) {
    char text[24];
    std::snprintf(text, sizeof text, "0x%016llx", static_cast<unsigned long long>(value));
    return text;
}

// Every 25th rate position (w = 0, 0.125, ..., 3: the identity, slow convergence, the
// period-doubling rates and chaos), each with all 201 start positions. Cheap enough for
// every build, emulated ones included, so this is the value that ties the CPUs together.
TEST(WholeProgramFingerprint, EveryStartAtEvery25thRate) {
    EXPECT_EQ(hex64(fingerprint_of_rates(every_rate_position(25))), "0xf15745ceee9efa19");
}

// All 601 graphs and all 601 x 201 cobwebs: about half a minute of computing, so only the
// native optimized build runs it.
TEST(WholeProgramFingerprint, EveryRateAndEveryStart) {
#ifdef COBWEB_FINGERPRINT_SAMPLE_ONLY
    GTEST_SKIP() << "every rate takes minutes in this build; the sample of rates stands for it";
#else
    EXPECT_EQ(hex64(fingerprint_of_rates(every_rate_position(1))), "0xc3a26661e6740697");
#endif
}

}  // namespace
}  // namespace cobweb
