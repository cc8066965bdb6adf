// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A fixed-size unsigned integer, large enough for any extended value scaled
// to an integer by a power of ten (about 2^16600), without allocation and
// usable in constant evaluation: the exact paths of reading decimal texts and
// of writing 18 digits.

#include <cstddef>
#include <cstdint>

#include "numeric/Uint128.h"

namespace spulino::numeric {

class BigUnsigned {
 public:
  static constexpr std::size_t kWords = 272;  // 17408 bits
  static constexpr int kBits = static_cast<int>(kWords) * 64;

  constexpr BigUnsigned() = default;
  constexpr explicit BigUnsigned(std::uint64_t value) {
    words_[0] = value;
    used_ = value != 0 ? 1 : 0;
  }

  // 5^n and 10^n.
  static constexpr BigUnsigned PowerOfFive(int n) {
    BigUnsigned power(1);
    power.MultiplyByPowerOfFive(n);
    return power;
  }
  static constexpr BigUnsigned PowerOfTen(int n) {
    BigUnsigned power(1);
    power.MultiplyByPowerOfTen(n);
    return power;
  }

  // *this · 5^n, in steps of 5^27 (the largest power of five below 2^64).
  constexpr void MultiplyByPowerOfFive(long long n) {
    constexpr std::uint64_t kFiveTo27 = 7450580596923828125u;
    for (; n >= 27; n -= 27) MultiplyBy(kFiveTo27);
    std::uint64_t rest = 1;
    for (; n > 0; --n) rest *= 5;
    MultiplyBy(rest);
  }

  // *this · 10^n as · 5^n · 2^n.
  constexpr void MultiplyByPowerOfTen(long long n) {
    MultiplyByPowerOfFive(n);
    ShiftLeft(static_cast<int>(n));
  }

  constexpr bool IsZero() const { return used_ == 0; }

  // Bits up to the highest set one: BigUnsigned(5).BitLength() is 3.
  constexpr int BitLength() const {
    if (used_ == 0) return 0;
    std::uint64_t top = words_[used_ - 1];
    int bits = 0;
    for (; top != 0; top >>= 1) ++bits;
    return static_cast<int>(used_ - 1) * 64 + bits;
  }

  constexpr bool Bit(int n) const {
    const auto word = static_cast<std::size_t>(n / 64);
    return word < used_ && ((words_[word] >> (n % 64)) & 1) != 0;
  }

  // Whether any of the bits below bit n is set.
  constexpr bool AnyBitBelow(int n) const {
    const auto whole = static_cast<std::size_t>(n / 64);
    for (std::size_t i = 0; i < whole && i < used_; ++i) {
      if (words_[i] != 0) return true;
    }
    const int part = n % 64;
    return part != 0 && whole < used_ && (words_[whole] & ((std::uint64_t{1} << part) - 1)) != 0;
  }

  // The 64 bits from bit n upwards.
  constexpr std::uint64_t BitsFrom(int n) const {
    const auto word = static_cast<std::size_t>(n / 64);
    const int part = n % 64;
    const std::uint64_t low = word < used_ ? words_[word] >> part : 0;
    const std::uint64_t high = part != 0 && word + 1 < used_ ? words_[word + 1] << (64 - part) : 0;
    return low | high;
  }

  // *this = *this · factor + addend.
  constexpr void MultiplyBy(std::uint64_t factor, std::uint64_t addend = 0) {
    std::uint64_t carry = addend;
    for (std::size_t i = 0; i < used_; ++i) {
      const Uint128 product = Uint128{words_[i]} * factor + carry;
      words_[i] = static_cast<std::uint64_t>(product);
      carry = static_cast<std::uint64_t>(product >> 64);
    }
    if (carry != 0) words_[used_++] = carry;
    Trim();
  }

  constexpr void ShiftLeft(int bits) {
    if (used_ == 0 || bits == 0) return;
    const auto whole = static_cast<std::size_t>(bits / 64);
    const int part = bits % 64;
    std::size_t top = used_ + whole;
    words_[top] = 0;
    for (std::size_t i = used_; i-- > 0;) {
      if (part != 0) words_[i + whole + 1] |= words_[i] >> (64 - part);
      words_[i + whole] = words_[i] << part;
    }
    for (std::size_t i = 0; i < whole; ++i) words_[i] = 0;
    used_ = top + 1;
    Trim();
  }

  // Shifts right by 0 to 63 bits.
  constexpr void ShiftRightSmall(int bits) {
    if (bits == 0) return;
    for (std::size_t i = 0; i < used_; ++i) {
      words_[i] = (words_[i] >> bits) | (i + 1 < used_ ? words_[i + 1] << (64 - bits) : 0);
    }
    Trim();
  }

  friend constexpr int Compare(const BigUnsigned& a, const BigUnsigned& b) {
    if (a.used_ != b.used_) return a.used_ < b.used_ ? -1 : 1;
    for (std::size_t i = a.used_; i-- > 0;) {
      if (a.words_[i] != b.words_[i]) return a.words_[i] < b.words_[i] ? -1 : 1;
    }
    return 0;
  }

  // Divides by a non-zero divisor with a quotient below 2^128 (the caller
  // scales so); *this keeps the remainder. 1000 / 7 → 142, remainder 6.
  // Long division in 64-bit digits (Knuth's algorithm D): each quotient
  // digit is estimated from the top words, then corrected.
  constexpr Uint128 DivideSmallQuotient(BigUnsigned divisor) {
    if (Compare(*this, divisor) < 0) return 0;
    // Normalised: the divisor's top word has its top bit set.
    int normalisation = 0;
    for (std::uint64_t top = divisor.words_[divisor.used_ - 1]; (top >> 63) == 0; top <<= 1) ++normalisation;
    divisor.ShiftLeft(normalisation);
    ShiftLeft(normalisation);
    const std::size_t b = divisor.used_;
    const std::size_t n = used_;
    words_[n] = 0;  // room for the first digit's top word
    const std::uint64_t top = divisor.words_[b - 1];
    const std::uint64_t next = b >= 2 ? divisor.words_[b - 2] : 0;
    constexpr Uint128 kBase = Uint128{1} << 64;
    Uint128 quotient = 0;
    for (std::size_t j = n - b + 1; j-- > 0;) {
      // This digit divides words_[j .. j + b] (below the divisor·2^64) by the divisor.
      const Uint128 window = (Uint128{words_[j + b]} << 64) | words_[j + b - 1];
      Uint128 digit = window / top;
      Uint128 rest = window % top;
      const std::uint64_t below = b >= 2 ? words_[j + b - 2] : 0;
      while (digit >= kBase || digit * next > ((rest << 64) | below)) {
        --digit;
        rest += top;
        if (rest >= kBase) break;
      }
      // words_[j ..] −= digit · divisor; added back once if that went below 0.
      const auto d = static_cast<std::uint64_t>(digit);
      std::uint64_t carry = 0, borrow = 0;
      for (std::size_t i = 0; i < b; ++i) {
        const Uint128 product = Uint128{d} * divisor.words_[i] + carry;
        carry = static_cast<std::uint64_t>(product >> 64);
        borrow = SubtractWithBorrow(words_[i + j], static_cast<std::uint64_t>(product), borrow);
      }
      borrow = SubtractWithBorrow(words_[j + b], carry, borrow);
      if (borrow != 0) {
        --digit;
        std::uint64_t sumCarry = 0;
        for (std::size_t i = 0; i < b; ++i) {
          const Uint128 sum = Uint128{words_[i + j]} + divisor.words_[i] + sumCarry;
          words_[i + j] = static_cast<std::uint64_t>(sum);
          sumCarry = static_cast<std::uint64_t>(sum >> 64);
        }
        words_[j + b] += sumCarry;
      }
      quotient = (quotient << 64) | static_cast<std::uint64_t>(digit);
    }
    used_ = b;
    Trim();
    ShiftRightSmall(normalisation);
    return quotient;
  }

 private:
  // word −= subtrahend + borrow; the borrow out.
  static constexpr std::uint64_t SubtractWithBorrow(std::uint64_t& word, std::uint64_t subtrahend,
                                                    std::uint64_t borrow) {
    const std::uint64_t difference = word - subtrahend - borrow;
    const std::uint64_t out = (word < subtrahend || word - subtrahend < borrow) ? 1 : 0;
    word = difference;
    return out;
  }

  constexpr void Trim() {
    while (used_ > 0 && words_[used_ - 1] == 0) --used_;
  }

  std::uint64_t words_[kWords] = {};  // a plain array: no calls per word in unoptimised builds
  std::size_t used_ = 0;              // words up to the highest non-zero one
};

}  // namespace spulino::numeric
