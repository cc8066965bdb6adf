// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/pagecalc/HexLiteral.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace spulino::pagecalc {
namespace {

using numeric::ExtendedFields;
using numeric::kExtendedBias;
using numeric::kExtendedMaxExponent;

constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
// Far beyond any exponent that can come back into the extended range with the digits a literal
// of a few gigabytes could bring: an exponent's digits are read up to here and no further.
constexpr std::int64_t kExponentCap = std::int64_t{1} << 40;

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool IsWord(std::string_view text, std::string_view lowerWord) {
  return text.size() == lowerWord.size() &&
         std::equal(text.begin(), text.end(), lowerWord.begin(), [](char a, char b) { return Lower(a) == b; });
}

// "inf", "infinity", "nan" and "nan(chars)" with chars from [0-9A-Za-z_], in any case.
std::optional<ExtendedFields> ReadSpecial(std::string_view word, bool negative) {
  if (IsWord(word, "inf") || IsWord(word, "infinity"))
    return ExtendedFields{kIntegerBit, kExtendedMaxExponent, negative};
  const auto nanChar = [](char c) { return c == '_' || HexDigit(c) >= 0 || (Lower(c) >= 'a' && Lower(c) <= 'z'); };
  const bool nan =
      IsWord(word, "nan") || (word.size() >= 5 && IsWord(word.substr(0, 4), "nan(") && word.back() == ')' &&
                              std::all_of(word.begin() + 4, word.end() - 1, nanChar));
  if (nan) return ExtendedFields{kIntegerBit | kIntegerBit >> 1, kExtendedMaxExponent, negative};
  return std::nullopt;
}

// The bits of a literal's digits from the first set one: the first 64 in `significand` (from its
// top), then whether the next is set and whether any after it is, and how many followed the 64.
struct SignificantBits {
  std::uint64_t significand = 0;
  int count = 0;
  bool round = false;
  bool sticky = false;
  std::int64_t dropped = 0;

  void Push(int digit) {
    for (int shift = 3; shift >= 0; --shift) {
      const bool bit = ((digit >> shift) & 1) != 0;
      if (count == 0 && !bit) continue;
      if (count < 64) {
        significand |= static_cast<std::uint64_t>(bit) << (63 - count++);
      } else {
        if (dropped++ == 0) {
          round = bit;
        } else {
          sticky = sticky || bit;
        }
      }
    }
  }
};

// value = bits · 2^exponent, where bits stands for the integer of all digits read.
std::optional<ExtendedFields> Rounded(const SignificantBits& bits, std::int64_t exponent, bool negative) {
  if (bits.count == 0) return ExtendedFields{0, 0, negative};
  // bits.significand · 2^(biased − 16383 − 63) is the value cut after 64 bits.
  std::int64_t biased = exponent + bits.dropped - (64 - bits.count) + kExtendedBias + 63;
  std::uint64_t significand = bits.significand;
  const bool up = bits.round && (bits.sticky || (significand & 1) != 0);
  const bool carries = up && significand == ~std::uint64_t{0};
  if (biased + (carries ? 1 : 0) >= 1) {
    // Normal after rounding to 64 bits, as the x87 judges tininess.
    if (up) significand += 1;
    if (carries) {
      significand = kIntegerBit;
      ++biased;
    }
    if (biased >= kExtendedMaxExponent) return std::nullopt;
    return ExtendedFields{significand, static_cast<int>(biased), negative};
  }
  // Tiny: a denormal (significand · 2^−16445), taken only when exact.
  const std::int64_t shift = 1 - biased;
  const bool lost = bits.round || bits.sticky || shift >= 64 || (significand & ((std::uint64_t{1} << shift) - 1)) != 0;
  if (lost) return std::nullopt;
  return ExtendedFields{significand >> shift, 0, negative};
}

}  // namespace

std::optional<ExtendedFields> ReadHexLiteral(std::string_view literal) {
  const bool negative = literal.starts_with('-');
  if (negative || literal.starts_with('+')) literal.remove_prefix(1);
  if (!literal.starts_with("0x") && !literal.starts_with("0X")) return ReadSpecial(literal, negative);
  literal.remove_prefix(2);

  SignificantBits bits;
  std::int64_t exponent = 0;
  bool anyDigit = false;
  bool afterPoint = false;
  std::size_t at = 0;
  for (; at < literal.size(); ++at) {
    if (literal[at] == '.' && !afterPoint) {
      afterPoint = true;
      continue;
    }
    const int digit = HexDigit(literal[at]);
    if (digit < 0) break;
    anyDigit = true;
    bits.Push(digit);
    if (afterPoint) exponent -= 4;
  }
  if (!anyDigit) return std::nullopt;
  if (at < literal.size()) {
    if (Lower(literal[at]) != 'p') return std::nullopt;
    std::string_view digits = literal.substr(at + 1);
    const bool negativeExponent = digits.starts_with('-');
    if (negativeExponent || digits.starts_with('+')) digits.remove_prefix(1);
    if (digits.empty()) return std::nullopt;
    std::int64_t power = 0;
    for (const char c : digits) {
      if (c < '0' || c > '9') return std::nullopt;
      power = std::min(power * 10 + (c - '0'), kExponentCap);
    }
    exponent += negativeExponent ? -power : power;
  }
  return Rounded(bits, exponent, negative);
}

std::string WriteHexLiteral(const ExtendedFields& fields) {
  std::string text = fields.negative ? "-0x" : "0x";
  if (fields.significand == 0) return text + "0p+0";
  static constexpr std::array<char, 16> kDigits = {'0', '1', '2', '3', '4', '5', '6', '7',
                                                   '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
  std::uint64_t rest = fields.significand;
  text += kDigits[rest >> 60];
  rest <<= 4;
  if (rest != 0) text += '.';
  for (; rest != 0; rest <<= 4) text += kDigits[rest >> 60];
  const int exponent = fields.biasedExponent - kExtendedBias - 3;
  return text + (exponent < 0 ? "p-" : "p+") + std::to_string(exponent < 0 ? -exponent : exponent);
}

}  // namespace spulino::pagecalc
