// The exact transformations are the classical ones: Knuth's two-sum, Dekker's product with
// Veltkamp's split, and the pair sums and products built on them. They rely only on each
// Extended operation rounding to nearest, which it does by definition.

#include "numeric/extended_pair.h"

namespace cobweb {
namespace {

// {a + b rounded, its error} when |a| >= |b| (or a is zero): three operations instead of six.
ExtendedPair fast_two_sum(const Extended& a, const Extended& b) {
    const Extended sum = a + b;
    return {sum, b - (sum - a)};
}

// value == high + low, each with at most 32 significant bits (the low part 31 and its sign):
// multiplying by 2^32 + 1 and taking the difference back cuts the mantissa in two.
ExtendedPair split(const Extended& value) {
    static const Extended splitter(4294967297.0);  // 2^32 + 1, exact in a double
    const Extended scaled = splitter * value;
    const Extended high = scaled - (scaled - value);
    return {high, value - high};
}

}  // namespace

ExtendedPair two_sum(const Extended& a, const Extended& b) {
    const Extended sum = a + b;
    const Extended b_part = sum - a;
    const Extended a_part = sum - b_part;
    return {sum, (a - a_part) + (b - b_part)};
}

ExtendedPair two_product(const Extended& a, const Extended& b) {
    const Extended product = a * b;
    const ExtendedPair a_halves = split(a);
    const ExtendedPair b_halves = split(b);
    const Extended error = ((a_halves.high * b_halves.high - product) +
                            a_halves.high * b_halves.low + a_halves.low * b_halves.high) +
                           a_halves.low * b_halves.low;
    return {product, error};
}

ExtendedPair operator+(const ExtendedPair& a, const ExtendedPair& b) {
    // The high and the low parts are summed apart, so that a cancellation of the high parts
    // leaves the low parts' sum intact.
    const ExtendedPair high = two_sum(a.high, b.high);
    const ExtendedPair low = two_sum(a.low, b.low);
    const ExtendedPair first = fast_two_sum(high.high, high.low + low.high);
    return fast_two_sum(first.high, first.low + low.low);
}

ExtendedPair operator-(const ExtendedPair& a) {
    return {-a.high, -a.low};
}

ExtendedPair operator-(const ExtendedPair& a, const ExtendedPair& b) {
    return a + -b;
}

ExtendedPair operator*(const ExtendedPair& a, const ExtendedPair& b) {
    const ExtendedPair product = two_product(a.high, b.high);
    return fast_two_sum(product.high, product.low + (a.high * b.low + a.low * b.high));
}

ExtendedPair operator*(const ExtendedPair& a, const Extended& b) {
    const ExtendedPair product = two_product(a.high, b);
    return fast_two_sum(product.high, product.low + a.low * b);
}

ExtendedPair operator/(const ExtendedPair& a, const Extended& b) {
    // The first quotient's remainder, formed exactly, gives the correction.
    const Extended first = a.high / b;
    const ExtendedPair remainder = a - two_product(first, b);
    return fast_two_sum(first, remainder.high / b);
}

}  // namespace cobweb
