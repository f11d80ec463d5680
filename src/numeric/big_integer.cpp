/*
 * Does schoolbook arithmetic on a vector of 32-bit words, lowest first, passing each carry or
 * remainder on in 64 bits. Operations that can leave zero words on top drop them again, because
 * the zero tests and bit_length() rely on a non-zero top word.
 */
#include "numeric/big_integer.h"

#include <algorithm>
#include <bit>
#include <cstddef>

namespace cobweb {

BigInteger::BigInteger(std::uint64_t value)
    : words_{static_cast<std::uint32_t>(value), static_cast<std::uint32_t>(value >> 32)} {
    drop_zero_words();
}

void BigInteger::shift_left(int count) {
    // Zero must stay without words, and the insert below would give it some.
    if (words_.empty()) {
        return;
    }
    const int within_word = count % 32;
    // Shifting a 32-bit word by 32 is undefined, so whole-word counts skip this loop.
    if (within_word != 0) {
        std::uint32_t carry = 0;
        for (std::uint32_t& word : words_) {
            const std::uint32_t next_carry = word >> (32 - within_word);
            word = (word << within_word) | carry;
            carry = next_carry;
        }
        if (carry != 0) {
            words_.push_back(carry);
        }
    }
    // A count of 40 shifts the bits by 8 above and adds one zero word here.
    words_.insert(words_.begin(), static_cast<std::size_t>(count / 32), 0);
}

void BigInteger::multiply(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (std::uint32_t& word : words_) {
        // At most (2^32 - 1) * 2^32, so the product with its carry fits in 64 bits.
        const std::uint64_t product = std::uint64_t{word} * factor + carry;
        word = static_cast<std::uint32_t>(product);
        carry = product >> 32;
    }
    if (carry != 0) {
        words_.push_back(static_cast<std::uint32_t>(carry));
    }
    drop_zero_words();  // a factor of zero
}

void BigInteger::add(const BigInteger& other) {
    if (other.words_.size() > words_.size()) {
        words_.resize(other.words_.size(), 0);
    }
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < words_.size(); ++i) {
        const std::uint64_t addend = i < other.words_.size() ? other.words_[i] : 0;
        const std::uint64_t sum = std::uint64_t{words_[i]} + addend + carry;
        words_[i] = static_cast<std::uint32_t>(sum);
        carry = sum >> 32;
    }
    if (carry != 0) {
        words_.push_back(static_cast<std::uint32_t>(carry));
    }
}

std::uint32_t BigInteger::divide(std::uint32_t divisor) {
    std::uint64_t remainder = 0;
    for (auto word = words_.rbegin(); word != words_.rend(); ++word) {
        // The remainder is below the divisor, so each quotient fits in one word. For 5 * 2^40 by
        // 3: 1280 gives 426 remainder 2, then 2 * 2^32 gives 2863311530 remainder 2.
        const std::uint64_t part = (remainder << 32) | *word;
        *word = static_cast<std::uint32_t>(part / divisor);
        remainder = part % divisor;
    }
    drop_zero_words();
    return static_cast<std::uint32_t>(remainder);
}

int BigInteger::bit_length() const {
    if (words_.empty()) {
        return 0;
    }
    return 32 * static_cast<int>(words_.size() - 1) + std::bit_width(words_.back());
}

bool BigInteger::bit(int index) const {
    const auto word = static_cast<std::size_t>(index / 32);
    return word < words_.size() && ((words_[word] >> (index % 32)) & 1U) != 0;
}

bool BigInteger::any_bit_below(int index) const {
    const auto whole_words = std::min(static_cast<std::size_t>(index / 32), words_.size());
    if (std::any_of(words_.begin(), words_.begin() + static_cast<std::ptrdiff_t>(whole_words),
                    [](std::uint32_t word) { return word != 0; })) {
        return true;
    }
    const int rest = index % 32;
    // Without a partly covered word there is nothing left to test, and words_[whole_words] may not
    // exist.
    if (rest == 0 || whole_words == words_.size()) {
        return false;
    }
    const std::uint32_t mask = (std::uint32_t{1} << rest) - 1;
    return (words_[whole_words] & mask) != 0;
}

std::uint64_t BigInteger::bits_from(int from, int count) const {
    std::uint64_t result = 0;
    // Goes from the highest bit down; positions above the top word read as 0.
    for (int i = count; i-- > 0;) {
        result = (result << 1) | (bit(from + i) ? 1U : 0U);
    }
    return result;
}

void BigInteger::drop_zero_words() {
    while (!words_.empty() && words_.back() == 0) {
        words_.pop_back();
    }
}

}  // namespace cobweb
