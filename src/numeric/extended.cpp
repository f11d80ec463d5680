// Sign, absolute value and comparison: no rounding involved.

#include "numeric/extended.h"

#include "numeric/extended_parts.h"

namespace cobweb {
namespace {

using Kind = ExtendedParts::Kind;

// -1, 0 or 1 for |a| against |b|, both finite.
int compare_magnitudes(const Extended& a, const Extended& b) {
    const bool zero_a = ExtendedParts::kind(a) == Kind::zero;
    const bool zero_b = ExtendedParts::kind(b) == Kind::zero;
    // Zero is settled first because its stored exponent is 0, the same as that of 1; compared by
    // exponent, it would rank above 0.5, whose exponent is -1.
    if (zero_a || zero_b) {
        return static_cast<int>(!zero_a) - static_cast<int>(!zero_b);
    }
    const int exponent_a = ExtendedParts::exponent(a);
    const int exponent_b = ExtendedParts::exponent(b);
    // Mantissas are kept with the top bit set, subnormals included, so a larger exponent alone
    // means a larger magnitude.
    if (exponent_a != exponent_b) {
        return exponent_a < exponent_b ? -1 : 1;
    }
    const std::uint64_t mantissa_a = ExtendedParts::mantissa(a);
    const std::uint64_t mantissa_b = ExtendedParts::mantissa(b);
    if (mantissa_a != mantissa_b) {
        return mantissa_a < mantissa_b ? -1 : 1;
    }
    return 0;
}

// The value's position on the extended line: -2 for -infinity, -1 below zero (finite), 0 for
// either zero, 1 above zero, 2 for +infinity.
int region(const Extended& value) {
    const Kind kind = ExtendedParts::kind(value);
    if (kind == Kind::zero) {
        return 0;
    }
    // NaN would land here as size 1, so callers must rule it out first.
    const int size = kind == Kind::infinity ? 2 : 1;
    return ExtendedParts::negative(value) ? -size : size;
}

}  // namespace

// Flips the sign of every kind, so +0 becomes -0 and a NaN keeps its kind.
Extended operator-(const Extended& a) {
    return ExtendedParts::make(ExtendedParts::kind(a), !ExtendedParts::negative(a),
                               ExtendedParts::exponent(a), ExtendedParts::mantissa(a));
}

Extended Extended::abs() const {
    return negative_ ? -*this : *this;
}

// NaN compares unordered, hence unequal even to itself.
bool operator==(const Extended& a, const Extended& b) {
    return (a <=> b) == std::partial_ordering::equivalent;
}

std::partial_ordering operator<=>(const Extended& a, const Extended& b) {
    if (a.is_nan() || b.is_nan()) {
        return std::partial_ordering::unordered;
    }
    const int region_a = region(a);
    const int region_b = region(b);
    if (region_a != region_b) {
        return region_a <=> region_b;
    }
    if (region_a == 1) {
        return compare_magnitudes(a, b) <=> 0;
    }
    // Below zero the larger magnitude is the smaller value: for -3 against -2 the magnitudes give
    // 1, and 0 <=> 1 is less.
    if (region_a == -1) {
        return 0 <=> compare_magnitudes(a, b);
    }
    // Only two zeros of either sign, or two infinities of the same sign, get here.
    return std::partial_ordering::equivalent;
}

}  // namespace cobweb
