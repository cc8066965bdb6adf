// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A fixed-size unsigned integer, large enough for any extended value scaled
// to an integer by a power of ten (about 2^16600), without allocation and
// usable in constant evaluation: the exact paths of reading decimal texts and
// of writing 18 digits.

#include <array>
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

  // 5^n, built from exact powers 5^27 (the largest below 2^64).
  static constexpr BigUnsigned PowerOfFive(int n) {
    BigUnsigned power(1);
    constexpr std::uint64_t kFiveTo27 = 7450580596923828125u;
    for (; n >= 27; n -= 27) power.MultiplyBy(kFiveTo27);
    std::uint64_t rest = 1;
    for (; n > 0; --n) rest *= 5;
    power.MultiplyBy(rest);
    return power;
  }

  // 10^n as 5^n · 2^n.
  static constexpr BigUnsigned PowerOfTen(int n) {
    BigUnsigned power = PowerOfFive(n);
    power.ShiftLeft(n);
    return power;
  }

  // *this · 10^n, in steps of 10^19 (the largest power of ten below 2^64).
  constexpr void MultiplyByPowerOfTen(long long n) {
    constexpr std::uint64_t kTenTo19 = 10000000000000000000u;
    for (; n >= 19; n -= 19) MultiplyBy(kTenTo19);
    std::uint64_t rest = 1;
    for (; n > 0; --n) rest *= 10;
    MultiplyBy(rest);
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

  constexpr void ShiftRightByOne() {
    for (std::size_t i = 0; i < used_; ++i) {
      words_[i] = (words_[i] >> 1) | (i + 1 < used_ ? words_[i + 1] << 63 : 0);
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

  // *this −= b; requires *this ≥ b.
  constexpr void Subtract(const BigUnsigned& b) {
    std::uint64_t borrow = 0;
    for (std::size_t i = 0; i < used_; ++i) {
      const std::uint64_t subtrahend = i < b.used_ ? b.words_[i] : 0;
      const std::uint64_t difference = words_[i] - subtrahend - borrow;
      borrow = (words_[i] < subtrahend || (words_[i] == subtrahend && borrow != 0)) ? 1 : 0;
      words_[i] = difference;
    }
    Trim();
  }

  // Divides by a divisor with a quotient below 2^128 (the caller scales so);
  // *this keeps the remainder. 1000 / 7 → 142, remainder 6.
  constexpr Uint128 DivideSmallQuotient(BigUnsigned divisor) {
    int shift = BitLength() - divisor.BitLength();
    if (shift < 0) return 0;
    divisor.ShiftLeft(shift);
    Uint128 quotient = 0;
    for (; shift >= 0; --shift) {
      quotient <<= 1;
      if (Compare(*this, divisor) >= 0) {
        Subtract(divisor);
        quotient |= 1;
      }
      divisor.ShiftRightByOne();
    }
    return quotient;
  }

 private:
  constexpr void Trim() {
    while (used_ > 0 && words_[used_ - 1] == 0) --used_;
  }

  std::array<std::uint64_t, kWords> words_{};
  std::size_t used_ = 0;  // words up to the highest non-zero one
};

}  // namespace spulino::numeric
