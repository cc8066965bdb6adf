// SPDX-License-Identifier: GPL-3.0-or-later
#include "numeric/EditValue.h"

#include <array>
#include <cstdint>

#include "numeric/Arithmetic.h"
#include "numeric/ExactConversion.h"
#include "numeric/Extended.h"
#include "numeric/Failure.h"

namespace spulino::numeric {
namespace {

constexpr char32_t kNotACharacter = 0xFFFFFFFF;

// Decodes one UTF-8 character at text[pos] and advances pos; a malformed
// byte counts as one character that matches nothing.
char32_t NextCharacter(std::string_view text, std::size_t& pos) {
  const auto lead = static_cast<unsigned char>(text[pos++]);
  if (lead < 0x80) return lead;
  int length = 0;
  char32_t value = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 1;
    value = lead & 0x1Fu;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 2;
    value = lead & 0x0Fu;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 3;
    value = lead & 0x07u;
  } else {
    return kNotACharacter;
  }
  std::size_t next = pos;
  for (int i = 0; i < length; ++i, ++next) {
    if (next >= text.size() || (static_cast<unsigned char>(text[next]) & 0xC0) != 0x80) return kNotACharacter;
    value = (value << 6) | (static_cast<unsigned char>(text[next]) & 0x3Fu);
  }
  pos = next;
  return value;
}

// The first 63 characters of a text, one at a time.
class CharacterReader {
 public:
  static constexpr char32_t kEnd = 0xFFFFFFFE;
  explicit CharacterReader(std::string_view text) : text_(text) { Next(); }
  char32_t Current() const { return current_; }
  void Next() {
    if (count_ == kConvertedCharacters || position_ >= text_.size()) {
      current_ = kEnd;
      return;
    }
    ++count_;
    current_ = NextCharacter(text_, position_);
  }
  // Moves on if the current character is c.
  bool Take(char32_t c) {
    if (current_ != c) return false;
    Next();
    return true;
  }

 private:
  std::string_view text_;
  std::size_t position_ = 0;
  int count_ = 0;
  char32_t current_ = kEnd;
};

// The digits of a number as the scanner found them, before any arithmetic.
struct Scanned {
  bool negative = false;
  std::array<char, kConvertedCharacters> digitBuffer;  // integer and fraction digits, no separator
  std::size_t digitCount = 0;
  long long pointPosition = 0;  // digits before the separator
  long long exponent = 0;       // signed, saturated far beyond the extended range
  std::string_view Digits() const { return {digitBuffer.data(), digitCount}; }
};

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

// Scans the text by the conversion rules; false on a syntax error.
bool Scan(std::string_view text, char32_t separator, Scanned& out) {
  CharacterReader in(text);
  while (in.Take(U' ')) {
  }
  if (in.Take(U'-')) {
    out.negative = true;
  } else {
    in.Take(U'+');
  }
  bool mantissa = false;
  auto takeDigits = [&] {
    for (; IsDigit(in.Current()); in.Next(), mantissa = true) {
      out.digitBuffer[out.digitCount++] = static_cast<char>(in.Current());
    }
  };
  takeDigits();
  out.pointPosition = static_cast<long long>(out.digitCount);
  if (in.Take(separator)) {
    mantissa = true;
    takeDigits();
  }
  if (!mantissa) return false;
  if (in.Take(U'e') || in.Take(U'E')) {
    const bool negative = in.Take(U'-');
    if (!negative) in.Take(U'+');
    for (; IsDigit(in.Current()); in.Next()) {
      if (out.exponent < 1'000'000) out.exponent = out.exponent * 10 + (in.Current() - U'0');
    }
    if (negative) out.exponent = -out.exponent;
  }
  while (in.Take(U' ')) {
  }
  return in.Current() == CharacterReader::kEnd;
}

// 10^k for k ≤ 27 is exact in the 64-bit mantissa (5^27 < 2^64).
constexpr int kExactPowersOfTen = 27;
constexpr auto kPowersOfTen = [] {
  std::array<Extended, kExactPowersOfTen + 1> powers{};
  Extended power = 1;
  for (auto& p : powers) {
    p = power;
    power *= 10;
  }
  return powers;
}();

// The value of the scanned number, correctly rounded to extended.
Extended Evaluate(const Scanned& s) {
  std::string_view digits = s.Digits();
  long long exponent = s.exponent + s.pointPosition;
  while (!digits.empty() && digits.front() == '0') {
    digits.remove_prefix(1);
    --exponent;
  }
  while (!digits.empty() && digits.back() == '0') digits.remove_suffix(1);
  if (digits.empty()) return s.negative ? -Extended() : Extended();
  // The value is 0.digits × 10^exponent. With at most 19 digits the
  // significand is an exact integer, and one multiplication or division by an
  // exact power of ten rounds correctly.
  const long long scale = exponent - static_cast<long long>(digits.size());
  if (digits.size() <= 19 && scale >= -kExactPowersOfTen && scale <= kExactPowersOfTen) {
    std::uint64_t significand = 0;
    for (const char d : digits) significand = significand * 10 + static_cast<std::uint64_t>(d - '0');
    const Extended m = significand;
    const Extended value = scale >= 0 ? m * kPowersOfTen[static_cast<std::size_t>(scale)]
                                      : m / kPowersOfTen[static_cast<std::size_t>(-scale)];
    return s.negative ? -value : value;
  }
  // Otherwise exactly, in big integers: long digit strings and exponents far
  // out, down to denormals and zero.
  return Extended::FromFields(DecimalToFields(digits, scale, s.negative));
}

}  // namespace

Checked ConvertEditText(std::string_view text, InputLocale locale) {
  Scanned scanned;
  if (!Scan(text.empty() ? std::string_view("0") : text, locale.decimalSeparator, scanned)) {
    return {0, FailureKind::Conversion};
  }
  const Extended value = Evaluate(scanned);
  if (!value.IsFinite()) return {0, FailureKind::Conversion};
  return {value, std::nullopt};
}

Checked ReadEditValue(std::string_view text, InputLocale locale) {
  const Checked converted = ConvertEditText(text, locale);
  return converted.failure ? converted : Store(converted.value);
}

}  // namespace spulino::numeric
