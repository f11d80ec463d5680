// The big integer under powers of ten and range points, against GMP's integers: the carries
// that open a new word, the zero words a quotient or a zero factor leaves on top, shifts by
// whole words, and bit reads at and beyond the top.

#include "numeric/big_integer.h"

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace cobweb {
namespace {

constexpr std::uint32_t all_ones = 0xFFFF'FFFFU;

// The order -1 tells GMP that the least significant word comes first, as BigInteger keeps them. No
// words at all import as 0.
mpz_class reference_of(const BigInteger& number) {
    mpz_class value;
    const std::vector<std::uint32_t>& words = number.words();
    mpz_import(value.get_mpz_t(), words.size(), -1, sizeof(std::uint32_t), 0, 0, words.data());
    return value;
}

// The value goes in as two 32-bit halves because `unsigned long` is only guaranteed to hold 32
// bits.
mpz_class reference_of(std::uint64_t value) {
    return (mpz_class(static_cast<unsigned long>(value >> 32)) << 32) +
           static_cast<unsigned long>(value & all_ones);
}

// GMP gives zero a size of 1 digit, while BigInteger's length for zero is 0, so zero is handled
// apart.
int reference_bit_length(const mpz_class& value) {
    return value == 0 ? 0 : static_cast<int>(mpz_sizeinbase(value.get_mpz_t(), 2));
}

bool reference_bit(const mpz_class& value, int index) {
    return mpz_tstbit(value.get_mpz_t(), static_cast<mp_bitcnt_t>(index)) != 0;
}

// The value, the length and no zero word on top (a zero word there would make bit_length, and
// with it every rounding built on it, wrong).
void expect_same(const BigInteger& number, const mpz_class& expected, const std::string& what) {
    EXPECT_EQ(reference_of(number), expected) << what;
    EXPECT_TRUE(number.words().empty() || number.words().back() != 0) << what;
    EXPECT_EQ(number.bit_length(), reference_bit_length(expected)) << what;
}

// 5 takes 3 bits, so shifted by 40 it takes 43. `divide` leaves the quotient in the number and
// returns the remainder: 5 * 2^40 = 3 * 1832519379626 + 2.
TEST(BigInteger, HeaderExample) {
    BigInteger number(5);
    number.shift_left(40);
    expect_same(number, mpz_class(5) << 40, "5 * 2^40");
    EXPECT_EQ(number.bit_length(), 43);
    EXPECT_EQ(number.divide(3), 2U);
    expect_same(number, reference_of(1832519379626U), "5 * 2^40 / 3");
}

TEST(BigInteger, EdgesOfTheWords) {
    struct Case {
        const char* why;
        std::function<BigInteger()> make;
        mpz_class expected;
    };
    const Case cases[] = {
        {"zero has no words", [] { return BigInteger(0); }, 0},
        {"zero stays zero when shifted",
         [] {
             BigInteger n;
             n.shift_left(100);
             return n;
         },
         0},
        {"a factor of zero leaves no word",
         [] {
             BigInteger n(~std::uint64_t{0});
             n.multiply(0);
             return n;
         },
         0},
        {"a product carries into a new word",
         [] {
             BigInteger n(all_ones);
             // The largest product of two words, (2^32 - 1)^2 = 2^64 - 2^33 + 1, needs a second
             // word.
             n.multiply(all_ones);
             return n;
         },
         reference_of(0xFFFF'FFFE'0000'0001U)},
        {"a sum carries through every word into a new one",
         [] {
             BigInteger n(~std::uint64_t{0});
             // 2^64 - 1 fills two words; adding 1 turns both to zero and carries into a third.
             n.add(BigInteger(1));
             return n;
         },
         mpz_class(1) << 64},
        {"a shorter number plus a longer one",
         [] {
             BigInteger n(1);
             BigInteger longer(1);
             // The addend has four words against one, so the sum must take over words that the
             // shorter number does not have.
             longer.shift_left(96);
             n.add(longer);
             return n;
         },
         (mpz_class(1) << 96) + 1},
        {"a quotient loses its top word",
         [] {
             BigInteger n(1);
             n.shift_left(32);
             // 2^32 has two words and its half, 2^31, has one: the upper word becomes zero and
             // must be dropped.
             n.divide(2);
             return n;
         },
         mpz_class(1) << 31},
        {"a quotient of zero",
         [] {
             BigInteger n(4);
             n.divide(5);
             return n;
         },
         0},
        {"a shift by whole words only",
         [] {
             BigInteger n(all_ones);
             // 64 is exactly two words, with no bits to move inside a word. Code that fetched the
             // carried bits with a right shift by 32 - 0 would shift a 32-bit word by its full
             // width, which C++ leaves undefined.
             n.shift_left(64);
             return n;
         },
         mpz_class(static_cast<unsigned long>(all_ones)) << 64},
        {"a shift whose top bits open a word",
         [] {
             BigInteger n(all_ones);
             // 33 is one whole word and one bit: the 32 ones end at bit 64, the first bit of a
             // third word.
             n.shift_left(33);
             return n;
         },
         mpz_class(static_cast<unsigned long>(all_ones)) << 33},
    };
    for (const Case& c : cases) {
        expect_same(c.make(), c.expected, c.why);
    }
}

TEST(BigInteger, ReadsBitsAtAndBeyondTheTop) {
    BigInteger number(0b1011);
    number.shift_left(62);  // bits 62, 63 and 65: the second word's edge
    EXPECT_TRUE(number.bit(62));
    EXPECT_FALSE(number.bit(64));
    EXPECT_TRUE(number.bit(65));
    EXPECT_FALSE(number.bit(500)) << "far above the words";
    EXPECT_FALSE(number.any_bit_below(62));
    // The bound itself is not included: bit 62 is the lowest one set, so nothing lies below 62,
    // but something lies below 63.
    EXPECT_TRUE(number.any_bit_below(63));
    EXPECT_TRUE(number.any_bit_below(500));
    EXPECT_EQ(number.bits_from(62, 4), 0b1011U);
    // The field starts two bits under the lowest set bit, so 1011 appears moved up by two. It asks
    // for bits 60 to 123 while the number ends at bit 65.
    EXPECT_EQ(number.bits_from(60, 64), 0b101100U) << "zeros read above the top";
    EXPECT_EQ(BigInteger().bits_from(0, 64), 0U);
    EXPECT_FALSE(BigInteger().any_bit_below(64));
}

// Seeded random runs of every operation, each result checked, and random bit reads of it.
TEST(BigInteger, AgreesWithGmpOnRandomOperations) {
    std::mt19937_64 random(testing::test_seed("BigInteger"));
    const std::uint32_t edge_words[] = {0, 1, 2, 5, 10, all_ones, all_ones - 1};
    // One draw in four takes an edge word, since plain random words would almost never be 0, 1 or
    // all ones. A factor of 0 sets the number back to zero in mid-run, so later steps also start
    // from zero.
    const auto word = [&] {
        return random() % 4 == 0 ? edge_words[random() % std::size(edge_words)]
                                 : static_cast<std::uint32_t>(random());
    };
    for (int run = 0; run < 200; ++run) {
        BigInteger number(random());
        mpz_class expected = reference_of(number);
        // Multiplying and shifting make the number grow, so a run also ends once it reaches 3000
        // bits.
        for (int step = 0; step < 60 && reference_bit_length(expected) < 3000; ++step) {
            const int operation = static_cast<int>(random() % 4);
            std::string what = "run " + std::to_string(run) + " step " + std::to_string(step);
            if (operation == 0) {
                const std::uint32_t factor = word();
                number.multiply(factor);
                expected *= static_cast<unsigned long>(factor);
                what += " times " + std::to_string(factor);
            } else if (operation == 1) {
                const std::uint64_t value = random();
                const int shift = static_cast<int>(random() % 200);
                BigInteger addend(value);
                addend.shift_left(shift);
                number.add(addend);
                expected += reference_of(value) << shift;
                what += " plus a number shifted by " + std::to_string(shift);
            } else if (operation == 2) {
                // The drawn word may be 0, which cannot be a divisor; it is raised to 1.
                const std::uint32_t divisor = std::max<std::uint32_t>(word(), 1);
                const std::uint32_t remainder = number.divide(divisor);
                // The expected remainder has to be taken before the next line replaces the
                // dividend with the quotient.
                const mpz_class expected_remainder = expected % static_cast<unsigned long>(divisor);
                expected /= static_cast<unsigned long>(divisor);
                EXPECT_EQ(remainder, expected_remainder.get_ui()) << what;
                what += " divided by " + std::to_string(divisor);
            } else {
                const int shift = static_cast<int>(random() % 100);
                number.shift_left(shift);
                expected <<= shift;
                what += " shifted by " + std::to_string(shift);
            }
            expect_same(number, expected, what);
            const int bits = reference_bit_length(expected);
            // The index reaches up to 69 bits past the top, so reads beyond the last word are
            // covered too. The added 70 also keeps the modulus above zero when the number is 0 and
            // has no bits.
            const int index = static_cast<int>(random() % static_cast<std::uint64_t>(bits + 70));
            const int count = static_cast<int>(random() % 65);
            EXPECT_EQ(number.bit(index), reference_bit(expected, index)) << what;
            const mpz_class below = expected % (mpz_class(1) << index);
            EXPECT_EQ(number.any_bit_below(index), below != 0) << what << ", below " << index;
            // Shifting drops the bits below the index and the modulus keeps `count` of them. A
            // count of 0 gives a modulus of 1, so reading no bits must return 0.
            const mpz_class field = (expected >> index) % (mpz_class(1) << count);
            EXPECT_EQ(reference_of(number.bits_from(index, count)), field)
                << what << ", " << count << " bits from " << index;
        }
    }
}

}  // namespace
}  // namespace cobweb
