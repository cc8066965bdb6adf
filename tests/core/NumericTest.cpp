// The numeric rules against MPFR as an independent reference for rounding.

#include <gtest/gtest.h>
#include <mpfr.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "numeric/Arithmetic.h"
#include "numeric/DecimalCommaFilter.h"
#include "numeric/EditValue.h"
#include "numeric/Failure.h"
#include "numeric/FormatFixed.h"
#include "numeric/Real48.h"

namespace spulino::numeric {
namespace {

Checked Ok(long double value) { return {value, std::nullopt}; }
Checked Failed(FailureKind kind) { return {0, kind}; }

// ---------------------------------------------------------------- Real48

// The 6-byte value nearest x with ties away from zero, by MPFR at 40 bits,
// or nullopt outside the range.
std::optional<long double> MpfrStore(long double x) {
  mpfr_t r;
  mpfr_init2(r, 40);
  mpfr_round_nearest_away(mpfr_set_ld, r, x);
  const long double rounded = mpfr_get_ld(r, MPFR_RNDN);
  mpfr_clear(r);
  if (!std::isfinite(rounded) || std::fabs(rounded) >= 0x1p127L) return std::nullopt;
  if (std::fabs(rounded) < 0x1p-128L) return 0.0L;
  return rounded;
}

long double MpfrFromDecimal(const std::string& decimal) {
  mpfr_t r;
  mpfr_init2(r, 64);
  mpfr_strtofr(r, decimal.c_str(), nullptr, 10, MPFR_RNDN);
  const long double value = mpfr_get_ld(r, MPFR_RNDN);
  mpfr_clear(r);
  return value;
}

TEST(Real48, BitPatternsOfKnownValues) {
  struct Row {
    const char* name;
    long double value;
    std::uint64_t bits;
  };
  const Row rows[] = {
      {"one", 1.0L, 0x000000000081},
      {"minus one", -1.0L, 0x800000000081},
      {"two and a half", 2.5L, 0x200000000082},
      {"smallest", 0x1p-128L, 0x000000000001},
      {"largest", 0x1.fffffffffep126L, 0x7FFFFFFFFFFF},
      {"minus largest", -0x1.fffffffffep126L, 0xFFFFFFFFFFFF},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const auto stored = Real48::Round(row.value);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->Bits(), row.bits);
    EXPECT_EQ(stored->Value(), row.value);
    EXPECT_EQ(Real48::FromBits(row.bits).Value(), row.value);
  }
}

TEST(Real48, RoundsADiscardedHalfUpInMagnitude) {
  struct Row {
    const char* name;
    long double value, stored;
  };
  const Row rows[] = {
      {"half up", 1 + 0x1p-40L, 1 + 0x1p-39L},
      {"below half down", 1 + 0x1p-40L - 0x1p-63L, 1.0L},
      {"half up, odd neighbour below", 1 + 0x3p-40L, 1 + 0x2p-39L},
      {"negative half up in magnitude", -(1 + 0x1p-40L), -(1 + 0x1p-39L)},
      {"carry into the exponent", 2 - 0x1p-41L, 2.0L},
      {"too small stores as zero", 0x1p-129L, 0.0L},
      {"rounds up into range", 0x1p-128L - 0x1p-170L, 0x1p-128L},
      {"negative too small is plain zero", -0x1p-140L, 0.0L},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const auto stored = Real48::Round(row.value);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->Value(), row.stored);
    if (row.stored == 0) {
      EXPECT_FALSE(std::signbit(stored->Value()));
    }
  }
}

TEST(Real48, NegativeZeroStoresAsPlainZero) {
  EXPECT_EQ(Real48::Round(-0.0L)->Bits(), 0u);
  EXPECT_FALSE(std::signbit(Store(-0.0L).value));
}

TEST(Real48, OverflowsBeyondTheRange) {
  const long double kNan = std::numeric_limits<long double>::quiet_NaN();
  for (const long double x : {0x1p127L, 0x1.ffffffffffp126L, -1e40L, HUGE_VALL, -HUGE_VALL, kNan}) {
    SCOPED_TRACE(static_cast<double>(x));
    EXPECT_FALSE(Real48::Round(x).has_value());
    EXPECT_EQ(Store(x), Failed(FailureKind::Overflow));
  }
}

TEST(Real48, AgreesWithMpfrOnRandomExtendedValues) {
  std::mt19937_64 random(48);
  std::uniform_int_distribution<int> exponent(-140, 140);
  for (int i = 0; i < 200000; ++i) {
    const auto mantissa = static_cast<long double>(random() | (std::uint64_t{1} << 63));
    long double x = std::ldexp(mantissa, exponent(random) - 63);
    // Every 8th value sits exactly on a rounding half.
    if (i % 8 == 0) x = std::ldexp(std::floor(std::ldexp(mantissa, -24)) + 0.5L, exponent(random) - 40);
    if ((random() & 1) != 0) x = -x;
    const auto expected = MpfrStore(x);
    const auto stored = Real48::Round(x);
    ASSERT_EQ(stored.has_value(), expected.has_value()) << static_cast<double>(x);
    if (expected) {
      ASSERT_EQ(stored->Value(), *expected) << std::hexfloat << x;
    }
  }
}

TEST(Real48, CatalogConstantsAreTheNearestSixByteValues) {
  // Compile-time rounding of decimal literals against MPFR's direct rounding
  // of the decimal, for the kinds of constants the catalogs hold.
  constexpr Real48 k12_7 = 12.7L, k0_75 = 7.5L, k24_8 = 24.8L, k104_8 = 104.8L, k19_05 = 19.05L;
  const std::pair<Real48, const char*> rows[] = {
      {k12_7, "12.7"}, {k0_75, "7.5"}, {k24_8, "24.8"}, {k104_8, "104.8"}, {k19_05, "19.05"}};
  for (const auto& [value, decimal] : rows) {
    mpfr_t r;
    mpfr_init2(r, 40);
    mpfr_strtofr(r, decimal, nullptr, 10, MPFR_RNDN);
    EXPECT_EQ(value.Value(), mpfr_get_ld(r, MPFR_RNDN)) << decimal;
    mpfr_clear(r);
  }
}

// ---------------------------------------------------------- arithmetic

TEST(Arithmetic, DivisionAndRootFailuresAreTheirOwn) {
  EXPECT_EQ(Divide(1, 4), Ok(0.25L));
  EXPECT_EQ(SquareRoot(-0.0L), Ok(0.0L));
  EXPECT_EQ(Divide(1, 0), Failed(FailureKind::DivisionByZero));
  EXPECT_EQ(Divide(-1, 0), Failed(FailureKind::DivisionByZero));
  EXPECT_EQ(Divide(0, 0), Failed(FailureKind::InvalidOperation));
  EXPECT_EQ(SquareRoot(-1e-30L), Failed(FailureKind::InvalidOperation));
}

TEST(Arithmetic, PiIsTheExtendedConstant) {
  EXPECT_EQ(kPi, 3.14159265358979323851L);
  EXPECT_EQ(kTwoPi, 2 * kPi);
}

TEST(Failure, MessagesAreTheUsersOwn) {
  EXPECT_EQ(ConversionFailure("abc").message, "'abc' ist kein gültiger Gleitkommawert");
  EXPECT_EQ(DivisionByZeroFailure().message, "Gleitkommadivision durch Null");
  EXPECT_EQ(InvalidOperationFailure().message, "Fehler bei Gleitkomma-Operation");
  EXPECT_EQ(OverflowFailure().message, "Überlauf bei Gleitkomma-Operation");
}

// ------------------------------------------------------ ReadEditValue

constexpr InputLocale kComma{U','};
constexpr InputLocale kPoint{U'.'};

TEST(ReadEditValue, ReadsByTheConversionRules) {
  struct Row {
    const char* text;
    InputLocale locale;
    long double value;
  };
  const Row rows[] = {
      {"", kComma, 0},
      {" 7 ", kComma, 7},
      {"7,", kComma, 7},
      {",", kComma, 0},
      {",5", kComma, 0.5L},
      {"-,", kComma, 0},
      {"1e3", kComma, 1000},
      {"1E+3", kComma, 1000},
      {"2,5e-1", kComma, 0.25L},
      {"1e", kComma, 1},
      {"1e-", kComma, 1},
      {"+12,5", kComma, 12.5L},
      {"-12,5  ", kComma, -12.5L},
      {"12.5", kPoint, 12.5L},
      {"0001", kPoint, 1},
      {"1e-5000", kPoint, 0},
      {"0e99999999999", kPoint, 0},
      {"1234567890123456789012345", kPoint, *MpfrStore(1234567890123456789012345.0L)},
      // Only the first 63 characters count: the trailing junk is never seen.
      {"000000000000000000000000000000000000000000000000000000000000001xyz", kPoint, 1},
      {"000000000000000000000000000000000000000000000000000000000000000123", kPoint, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    const long double value = ReadEditValue(row.text, row.locale).value;
    EXPECT_EQ(ReadEditValue(row.text, row.locale), Ok(*MpfrStore(row.value)));
    EXPECT_FALSE(std::signbit(value) && value == 0) << "negative zero survived the store";
  }
}

TEST(ReadEditValue, RejectsEverythingElseQuotingTheWholeText) {
  struct Row {
    const char* text;
    InputLocale locale;
  };
  const Row rows[] = {
      {"-", kComma},
      {"+", kComma},
      {" ", kComma},
      {"   ", kComma},
      {"1.5", kComma},
      {"1,5", kPoint},
      {"abc", kComma},
      {"inf", kPoint},
      {"nan", kPoint},
      {"0x10", kPoint},
      {"\t1", kPoint},
      {"1\t", kPoint},
      {"1 000", kPoint},
      {"1,000.5", kPoint},
      {"e5", kPoint},
      {"1e5000", kPoint},
      {"--1", kPoint},
      {"1e+-3", kPoint},
      {"١٢", kPoint},
      {"１", kPoint},
      {"1😀", kPoint},
      {"\xff"
       "1",
       kPoint},
      {"1,,", kComma},
      {"- 1", kPoint},
      // 63 characters of blanks and the digit beyond them
      {"                                                               1", kPoint},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(ReadEditValue(row.text, row.locale), Failed(FailureKind::Conversion));
    EXPECT_EQ(FailureOf(FailureKind::Conversion, row.text).message,
              std::string("'") + row.text + "' ist kein gültiger Gleitkommawert");
  }
}

TEST(ReadEditValue, ValueTooLargeToStoreIsAnOverflowNotAConversionError) {
  EXPECT_EQ(ReadEditValue("1E40", kPoint), Failed(FailureKind::Overflow));
  EXPECT_EQ(ConvertEditText("1E40", kPoint), Ok(1e40L));
}

TEST(ReadEditValue, RoundsCorrectlyToExtendedLikeMpfr) {
  std::mt19937_64 random(63);
  std::uniform_int_distribution<int> digitCount(1, 30), exponent(-60, 60), digit(0, 9);
  for (int i = 0; i < 50000; ++i) {
    std::string digits;
    for (int n = digitCount(random); n > 0; --n) digits.push_back(static_cast<char>('0' + digit(random)));
    const auto point = static_cast<std::size_t>(random() % (digits.size() + 1));
    const std::string decimal =
        digits.substr(0, point) + "." + digits.substr(point) + "e" + std::to_string(exponent(random));
    std::string typed = decimal;
    typed[point] = ',';
    ASSERT_EQ(ConvertEditText(typed, kComma), Ok(MpfrFromDecimal(decimal))) << typed;
  }
}

TEST(ReadEditValue, IgnoresTheProcessLocale) {
  // A Qt program switches the C locale to the user's; "," must still be the
  // separator only when passed in.
  const std::string previous = std::setlocale(LC_ALL, nullptr);
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "de_DE.UTF-8 is not generated here";
  EXPECT_EQ(ReadEditValue("12.5", kPoint), Ok(12.5L));
  EXPECT_EQ(ReadEditValue("12,5", kPoint), Failed(FailureKind::Conversion));
  EXPECT_EQ(ReadEditValue("1234567890123456789012,5", kComma), Ok(*MpfrStore(1234567890123456789012.5L)));
  EXPECT_EQ(FormatFixed(1234.5L, 4, 2), "1234.50");
  std::setlocale(LC_ALL, previous.c_str());
}

// -------------------------------------------------------- FormatFixed

TEST(FormatFixed, WritesFixedPointTexts) {
  struct Row {
    long double x;
    int width, decimals;
    const char* text;
  };
  const Row rows[] = {
      {3.14159L, 4, 2, "3.14"},
      {0.5L, 5, 1, "  0.5"},
      {12.5L, 3, 0, " 13"},
      {1234.5L, 4, 2, "1234.50"},
      {0.06L, 4, 1, " 0.1"},
      {-0.004L, 5, 2, "-0.00"},
      {2.5L, 1, 0, "3"},
      {0, 4, 2, "0.00"},
      {0, 0, 18, "0.000000000000000000"},
      {0, 3, 0, "  0"},
      {1.5L, 12, 1, "         1.5"},
      {0.0049L, 1, 2, "0.00"},
      {0.005L, 1, 2, "0.01"},
      {0.0006L, 1, 2, "0.00"},
      {-2.5L, 1, 0, "-3"},
      {9.995L, 1, 2, "10.00"},                   // 9.99499…965 is 9.99500000000000000 in 18 digits
      {0.044999999999999999999L, 1, 2, "0.05"},  // rounded twice: first to 18 digits
      {99.96L, 5, 1, "100.0"},
      {0.1L, 1, 18, "0.100000000000000000"},
      {1.0L / 3, 1, 18, "0.333333333333333333"},
      {123456789012345678901.0L, 1, 2, "123456789012345679000.00"},
      {1e35L, 1, 0, "100000000000000000000000000000000000"},
      {9.99999999999999999e35L, 1, 0, "999999999999999999000000000000000000"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(FormatFixed(row.x, row.width, row.decimals), row.text);
  }
}

TEST(FormatFixed, EighteenSignificantDigitsAreCorrectlyRounded) {
  // Exact ties first: they round to the even 18th digit.
  const long double ties[] = {1000000000000000005.0L, 1000000000000000015.0L, 617283945061728392.5L,
                              617283945061728393.5L, 12345678901234567890.0L * 8};
  std::mt19937_64 random(18);
  std::uniform_int_distribution<int> exponent(-16400, 16380);
  for (int i = 0; i < 200000; ++i) {
    // Mostly the magnitudes pages show, some from the whole extended range,
    // every 16th a 40-bit value as stored.
    const int e = i % 4 == 0 ? exponent(random) : static_cast<int>(random() % 280) - 150;
    auto mantissa = random() | (std::uint64_t{1} << 63);
    if (i % 16 == 0) mantissa &= ~((std::uint64_t{1} << 24) - 1);
    const long double x =
        i < static_cast<int>(std::size(ties)) ? ties[i] : std::ldexp(static_cast<long double>(mantissa), e - 63);
    mpfr_t r;
    mpfr_init2(r, 64);
    mpfr_set_ld(r, x, MPFR_RNDN);
    mpfr_exp_t decimalExponent = 0;
    char* digits = mpfr_get_str(nullptr, &decimalExponent, 10, kSignificantDigits, r, MPFR_RNDN);
    const std::string expected(digits);
    mpfr_free_str(digits);
    mpfr_clear(r);
    const DecimalDigits d = ToDecimal(x);
    ASSERT_EQ(std::to_string(d.significand), expected) << std::hexfloat << x;
    ASSERT_EQ(d.exponent, decimalExponent - 1) << std::hexfloat << x;
  }
  const DecimalDigits zero = ToDecimal(0);
  EXPECT_EQ(zero.significand, 0u);
  EXPECT_EQ(zero.exponent, 0);
}

TEST(FormatFixed, SpecialValuesAndTheExponentForm) {
  EXPECT_EQ(FormatFixed(std::numeric_limits<long double>::quiet_NaN(), 5, 2), "  NAN");
  EXPECT_EQ(FormatFixed(HUGE_VALL, 0, 2), "INF");
  EXPECT_EQ(FormatFixed(-HUGE_VALL, 5, 2), " -INF");
  EXPECT_EQ(FormatFixed(-0.0L, 4, 2), "-0.00");
  EXPECT_EQ(FormatFixed(1e36L, 4, 2), "1.00000000000000000E+36");
  EXPECT_EQ(FormatFixed(9.9999999999999999999e35L, 4, 2), "1.00000000000000000E+36");
  EXPECT_EQ(FormatFixed(-1.5e38L, 4, 0), "-1.50000000000000000E+38");
}

TEST(DecimalCommaFilter, TurnsAPointIntoTheSeparatorOnly) {
  EXPECT_EQ(DecimalCommaFilter(U'.', kComma), U',');
  EXPECT_EQ(DecimalCommaFilter(U'.', kPoint), U'.');
  for (const char32_t key : {U'7', U'-', U'e', U',', U'\b', U'a'}) {
    EXPECT_EQ(DecimalCommaFilter(key, kComma), key);
  }
}

}  // namespace

void PrintTo(const Checked& checked, std::ostream* out) {
  if (checked.failure) {
    *out << "failure " << KindName(*checked.failure);
  } else {
    *out << std::hexfloat << checked.value;
  }
}

}  // namespace spulino::numeric
