// SPDX-License-Identifier: GPL-3.0-or-later
// The driver's hexadecimal literals against the C++ library's on the x87, whose long double is
// the extended format itself, and the edges of the range, where the rule is the driver's own.

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <string>

#include "numeric/Extended.h"
#include "tools/pagecalc/HexLiteral.h"

namespace spulino::pagecalc {
namespace {

static_assert(std::numeric_limits<long double>::digits == 64, "the library reference needs the x87 format");

// What std::from_chars makes of the literal after its "0x", or nullopt where it fails.
std::optional<numeric::ExtendedFields> LibraryRead(const std::string& literal) {
  long double x = 0;
  const char* end = literal.data() + literal.size();
  const auto [stop, error] = std::from_chars(literal.data() + 2, end, x, std::chars_format::hex);
  if (error != std::errc() || stop != end) return std::nullopt;
  return numeric::FieldsOf(x);
}

// Literals of 1 to 24 digits, runs of 0, 8 and f among them (where rounding ties and carries
// happen), the point anywhere, exponents that keep the value normal.
TEST(HexLiteral, ReadsAsTheLibraryDoesOnNormalValues) {
  std::mt19937_64 random(1);
  const std::string digits = "0123456789abcdefABCDEF";
  for (int i = 0; i < 300000; ++i) {
    std::string literal = "0x";
    const int count = 1 + static_cast<int>(random() % 24);
    const int point = static_cast<int>(random() % (count + 1));
    for (int k = 0; k < count; ++k) {
      if (k == point) literal += '.';
      const auto pick = random() % 8;
      literal += pick == 0 ? '0' : pick == 1 ? '8' : pick == 2 ? 'f' : digits[random() % digits.size()];
    }
    literal += (random() & 1) ? 'p' : 'P';
    literal += std::to_string(static_cast<int>(random() % 32000) - 16000);
    const auto expected = LibraryRead(literal);
    ASSERT_EQ(ReadHexLiteral(literal), expected) << literal;
    if (expected && expected->significand != 0) {
      ASSERT_EQ(ReadHexLiteral("-" + literal),
                (numeric::ExtendedFields{expected->significand, expected->biasedExponent, true}));
    }
  }
}

TEST(HexLiteral, EdgesOfTheRangeAndOtherForms) {
  constexpr std::uint64_t kTop = std::uint64_t{1} << 63;
  constexpr std::uint64_t kAll = ~std::uint64_t{0};
  struct Row {
    const char* literal;
    std::optional<numeric::ExtendedFields> fields;
  };
  const Row rows[] = {
      {"0x1.fffffffffffffffep16383", numeric::ExtendedFields{kAll, 0x7FFE, false}},
      {"0x1.ffffffffffffffffp16383", std::nullopt},  // rounds up past the largest value
      {"0x1p16384", std::nullopt},
      {"0x1p+99999999999999999999", std::nullopt},
      {"0x1p-16382", numeric::ExtendedFields{kTop, 1, false}},
      {"0x1.ffffffffffffffffp-16383", numeric::ExtendedFields{kTop, 1, false}},  // rounds up to a normal
      {"0x1p-16445", numeric::ExtendedFields{1, 0, false}},                      // exact denormals are taken
      {"0x1.fffffffffffffffp-16383", numeric::ExtendedFields{0x7FFFFFFFFFFFFFFC, 0, false}},
      {"0x3p-16447", std::nullopt},  // a denormal only by rounding
      {"0x1p-16446", std::nullopt},
      {"0x1p-99999999999999999999", std::nullopt},
      {"0x0p99999999999999999999", numeric::ExtendedFields{0, 0, false}},
      {"-0x0p0", numeric::ExtendedFields{0, 0, true}},
      {"0x.8", numeric::ExtendedFields{kTop, 16382, false}},
      {"0X1.P1", numeric::ExtendedFields{kTop, 16384, false}},
      {"0x0000000000000000000000000000000000000000000000001p0", numeric::ExtendedFields{kTop, 16383, false}},
      {"0x0.0000000000000000000000000000000000000000000000001p200", numeric::ExtendedFields{kTop, 16387, false}},
      {"Infinity", numeric::ExtendedFields{kTop, 0x7FFF, false}},
      {"-INF", numeric::ExtendedFields{kTop, 0x7FFF, true}},
      {"nan", numeric::ExtendedFields{0xC000000000000000, 0x7FFF, false}},
      {"NaN(x_1)", numeric::ExtendedFields{0xC000000000000000, 0x7FFF, false}},
      {"nan(a-b)", std::nullopt},
      {"infinit", std::nullopt},
      {"0x", std::nullopt},
      {"0x.", std::nullopt},
      {"0x.p1", std::nullopt},
      {"0x1p", std::nullopt},
      {"0x1p+", std::nullopt},
      {"0x1..2", std::nullopt},
      {"0x-1", std::nullopt},
      {"--0x1", std::nullopt},
      {" 0x1", std::nullopt},
      {"0x1 ", std::nullopt},
      {"1.5", std::nullopt},
      {"", std::nullopt},
  };
  for (const Row& row : rows) EXPECT_EQ(ReadHexLiteral(row.literal), row.fields) << row.literal;
}

TEST(HexLiteral, WritesAsTheLibraryDoes) {
  std::mt19937_64 random(2);
  for (int i = 0; i < 300000; ++i) {
    numeric::ExtendedFields fields{random() | std::uint64_t{1} << 63, 1 + static_cast<int>(random() % 0x7FFE),
                                   (random() & 1) != 0};
    if (i % 2 == 0) fields.significand &= ~((std::uint64_t{1} << (random() % 64)) - 1);  // trailing zeros
    const long double x = numeric::FromFields(fields);
    std::array<char, 64> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), std::fabs(x), std::chars_format::hex);
    const std::string expected = (fields.negative ? "-0x" : "0x") + std::string(digits.data(), end.ptr);
    ASSERT_EQ(WriteHexLiteral(fields), expected);
    ASSERT_EQ(ReadHexLiteral(expected), fields) << expected;
  }
  EXPECT_EQ(WriteHexLiteral({0, 0, false}), "0x0p+0");
  EXPECT_EQ(WriteHexLiteral({0, 0, true}), "-0x0p+0");
}

}  // namespace
}  // namespace spulino::pagecalc
