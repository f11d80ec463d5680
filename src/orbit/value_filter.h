#pragma once
// A set of doubles that answers "surely not met" or "perhaps met", in two bytes a value: what an
// orbit's search asks of its first half when the value at the step limit met nothing since.
// "Perhaps" is a false alarm for about one value in 70 at most; the caller then looks again
// exactly, so the answer it builds on is exact all the same.
//
// Values compare as doubles do: -0.0 and 0.0 are one value.

#include <bit>
#include <cstdint>
#include <vector>

#include "numeric/bit_cast.h"

namespace cobweb {

class ValueFilter {
public:
    // Room for `expected_count` values (>= 0) at that rate of false alarms.
    explicit ValueFilter(std::int64_t expected_count);

    void insert(double value) {
        const Positions at = positions(value);
        bits_[at.first >> 6] |= std::uint64_t{1} << (at.first & 63);
        bits_[at.second >> 6] |= std::uint64_t{1} << (at.second & 63);
    }

    // False only for a value never inserted.
    // Example: after insert(0.5), may_contain(0.5) is true; on an empty filter it is false.
    bool may_contain(double value) const {
        const Positions at = positions(value);
        return ((bits_[at.first >> 6] >> (at.first & 63)) &
                (bits_[at.second >> 6] >> (at.second & 63)) & 1U) != 0;
    }

private:
    struct Positions {
        std::uint64_t first;
        std::uint64_t second;
    };

    // Two bit positions from a mix of the value's bits, in which every input bit moves about
    // half the output bits: orbit values often differ in their last bits alone.
    Positions positions(double value) const {
        // Adding +0.0 turns -0.0 into +0.0.
        std::uint64_t mixed = cobweb::bit_cast<std::uint64_t>(value + 0.0);
        mixed = (mixed ^ (mixed >> 30)) * 0xBF58'476D'1CE4'E5B9U;
        mixed = (mixed ^ (mixed >> 27)) * 0x94D0'49BB'1331'11EBU;
        mixed ^= mixed >> 31;
        return {mixed & mask_, (mixed >> 32) & mask_};
    }

    std::vector<std::uint64_t> bits_;
    std::uint64_t mask_;  // the number of bits, a power of two, less one
};

}  // namespace cobweb
