// SPDX-License-Identifier: GPL-3.0-or-later
// NaturalLog against MPFR's correctly rounded logarithm, and the x87 and the
// software type against each other bit for bit, where long double is the x87.

#include <gtest/gtest.h>
#include <mpfr.h>

#include <cfloat>
#include <cstdint>
#include <cstdio>
#include <random>

#include "numeric/Logarithm.h"
#include "numeric/SoftwareExtended.h"
#include "tests/extended/Operands.h"

#if LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384
#include "numeric/HardwareExtended.h"
#endif

namespace spulino::numeric::testing {
namespace {

constexpr int kScale = kExtendedBias + 63;

// Positive normal arguments: near 1 (where ln is small and the series works
// hardest), near √2 (where the split changes sides), across the pages' ratios
// and across the whole exponent range.
class Arguments {
 public:
  explicit Arguments(std::uint64_t seed) : random_(seed) {}
  ExtendedFields Next() {
    const std::uint64_t significand = random_() | (std::uint64_t{1} << 63);
    switch (random_() % 4) {
      case 0: return {significand, kExtendedBias - static_cast<int>(random_() % 2), false};
      case 1: return {0xB504F333F9DE6484 + random_() % 5 - 2, kExtendedBias, false};
      case 2: return {significand, kExtendedBias - 12 + static_cast<int>(random_() % 24), false};
      default: return {significand, 1 + static_cast<int>(random_() % (kExtendedMaxExponent - 1)), false};
    }
  }

 private:
  std::mt19937_64 random_;
};

// The distance of actual from the exact logarithm of x in units of actual's
// last place, as MPFR works it out at 200 bits.
double UlpsOff(const ExtendedFields& x, const ExtendedFields& actual) {
  mpfr_t exact, value;
  mpfr_inits2(200, exact, value, static_cast<mpfr_ptr>(nullptr));
  mpfr_set_ui_2exp(exact, x.significand, x.biasedExponent - kScale, MPFR_RNDN);
  mpfr_log(exact, exact, MPFR_RNDN);
  mpfr_set_ui_2exp(value, actual.significand, actual.biasedExponent - kScale, MPFR_RNDN);
  if (actual.negative) mpfr_neg(value, value, MPFR_RNDN);
  mpfr_sub(value, value, exact, MPFR_RNDN);
  mpfr_mul_2si(value, value, kScale - actual.biasedExponent, MPFR_RNDN);  // in units of the last place
  const double ulps = std::abs(mpfr_get_d(value, MPFR_RNDN));
  mpfr_clears(exact, value, static_cast<mpfr_ptr>(nullptr));
  return ulps;
}

TEST(NaturalLog, ExactWhereItMustBe) {
  EXPECT_EQ(NaturalLogOf(SoftwareExtended(1)), SoftwareExtended(0));
  // ln 2 to 64 bits, and ln ½ its negative.
  const ExtendedFields ln2{0xB17217F7D1CF79AC, kExtendedBias - 1, false};
  EXPECT_EQ(NaturalLogOf(SoftwareExtended(2)).Fields(), ln2);
  EXPECT_EQ((-NaturalLogOf(SoftwareExtended(1) / 2)).Fields(), ln2);
}

TEST(NaturalLog, WithinThreeUlpsOfMpfr) {
  Arguments arguments(0x106A81);
  double worst = 0;
  const long count = ScaledCount(200'000);
  for (long i = 0; i < count; ++i) {
    const ExtendedFields x = arguments.Next();
    if (x.significand == std::uint64_t{1} << 63 && x.biasedExponent == kExtendedBias) continue;  // ln 1 = 0
    const double ulps = UlpsOff(x, NaturalLogOf(SoftwareExtended::FromFields(x)).Fields());
    worst = std::max(worst, ulps);
    ASSERT_LE(ulps, 3.0) << "ln " << Hex(x);
  }
  RecordProperty("worst_ulps", std::to_string(worst));
  std::printf("worst: %.3f ulps\n", worst);
}

#if LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384
TEST(NaturalLog, SameBitsOnTheX87AndInSoftware) {
  Arguments arguments(0x106A82);
  const long count = ScaledCount(200'000);
  for (long i = 0; i < count; ++i) {
    const ExtendedFields x = arguments.Next();
    ASSERT_EQ(NaturalLogOf(HardwareExtended::FromFields(x)).Fields(),
              NaturalLogOf(SoftwareExtended::FromFields(x)).Fields())
        << "ln " << Hex(x);
  }
}
#endif

}  // namespace
}  // namespace spulino::numeric::testing
