#pragma once
// The one rounding of the software arithmetic: an exact intermediate to the nearest value of
// a binary format, ties to even, with gradual underflow and overflow to infinity.

#include "numeric/extended.h"
#include "numeric/wide_integer.h"

namespace cobweb {

struct BinaryFormat {
    int digits;        // significant bits of a normal value
    int min_exponent;  // exponent of the smallest normal value
    int max_exponent;  // exponent of the largest finite value
};

inline constexpr BinaryFormat extended_format{64, -16382, 16383};
inline constexpr BinaryFormat double_format{53, -1022, 1023};

// An exact non-zero intermediate: (-1)^negative * significand * 2^(exponent - 127), with the
// significand's top bit set, plus `sticky` when non-zero bits lie below the significand.
struct WideValue {
    bool negative = false;
    int exponent = 0;
    wide::Uint128 significand;
    bool sticky = false;
};

// The value of `format` nearest to `exact`, ties to even. Below the smallest normal value the
// precision shrinks bit by bit (a value under half the smallest subnormal becomes a signed
// zero); above the largest finite value the result is infinity. Any value of a narrower format
// is also an extended value, so the result is returned as one.
// Example: in double_format, 1 + 2^-53 (a tie) rounds to 1, 1 + 3 * 2^-54 to 1 + 2^-52.
Extended round_to_format(const WideValue& exact, BinaryFormat format);

}  // namespace cobweb
