// SPDX-License-Identifier: GPL-3.0-or-later
// The software extended type against MPFR at 64 bits in the x87 exponent
// range with denormals: the reference on every platform.

#include <gtest/gtest.h>
#include <mpfr.h>

#include <bit>
#include <cstdint>

#include "numeric/ExtendedFields.h"
#include "numeric/SoftwareExtended.h"
#include "tests/extended/Operands.h"

namespace spulino::numeric::testing {
namespace {

// mpfr_set_ui_2exp and mpfr_get_ui carry an unsigned long, so where that type has 32 bits a
// significand would lose its upper half.
static_assert(sizeof(unsigned long) == sizeof(std::uint64_t), "significands pass through mpfr_*_ui");

constexpr int kSignificandBits = 64;
// MPFR writes values as 0.1… · 2^e: the x87's largest is below 2^16384, its
// smallest denormal 2^−16445 is 0.1 · 2^−16444.
constexpr mpfr_exp_t kMpfrMaxExponent = 16384;
constexpr mpfr_exp_t kMpfrMinExponent = -16444;
constexpr int kScale = kExtendedBias + 63;  // value = significand · 2^(biasedExponent − kScale)

class AgainstMpfr : public ::testing::TestWithParam<Operation> {
 protected:
  // The exponent range belongs to the library's state, not to a variable, so it is narrowed for
  // the whole suite and put back afterwards for other tests in the process.
  static void SetUpTestSuite() {
    savedMin_ = mpfr_get_emin();
    savedMax_ = mpfr_get_emax();
    mpfr_set_emin(kMpfrMinExponent);
    mpfr_set_emax(kMpfrMaxExponent);
  }
  static void TearDownTestSuite() {
    mpfr_set_emin(savedMin_);
    mpfr_set_emax(savedMax_);
  }

  // At 64 bits each operand is held exactly and each operation rounds once to the width of the
  // extended significand.
  void SetUp() override { mpfr_inits2(kSignificandBits, a_, b_, result_, static_cast<mpfr_ptr>(nullptr)); }
  void TearDown() override { mpfr_clears(a_, b_, result_, static_cast<mpfr_ptr>(nullptr)); }

  static void Set(mpfr_t target, const ExtendedFields& fields) {
    // Denormals share the scale of biased exponent 1: significand 1 with exponent 0 becomes 2^(1 −
    // 16446) = 2^−16445.
    const int exponent = fields.biasedExponent == 0 ? 1 : fields.biasedExponent;
    mpfr_set_ui_2exp(target, fields.significand, exponent - kScale, MPFR_RNDN);
    if (fields.negative) mpfr_neg(target, target, MPFR_RNDN);
    if (fields.significand == 0 && fields.negative) mpfr_set_zero(target, -1);
  }

  // The correctly rounded result in the extended format, or nullopt for NaN.
  std::optional<ExtendedFields> Reference(Operation operation) {
    // The ternary value tells on which side of the exact result the rounding fell.
    // mpfr_subnormalize needs it to round a tiny result to fewer bits as if only once; without it,
    // a tie made by the first rounding could go the wrong way.
    int ternary = 0;
    switch (operation) {
      case Operation::kAdd: ternary = mpfr_add(result_, a_, b_, MPFR_RNDN); break;
      case Operation::kSubtract: ternary = mpfr_sub(result_, a_, b_, MPFR_RNDN); break;
      case Operation::kMultiply: ternary = mpfr_mul(result_, a_, b_, MPFR_RNDN); break;
      case Operation::kDivide: ternary = mpfr_div(result_, a_, b_, MPFR_RNDN); break;
      case Operation::kSquareRoot: ternary = mpfr_sqrt(result_, a_, MPFR_RNDN); break;
    }
    ternary = mpfr_check_range(result_, ternary, MPFR_RNDN);
    mpfr_subnormalize(result_, ternary, MPFR_RNDN);
    if (mpfr_nan_p(result_)) return std::nullopt;
    const bool negative = mpfr_signbit(result_) != 0;
    if (mpfr_inf_p(result_)) return ExtendedFields{std::uint64_t{1} << 63, kExtendedMaxExponent, negative};
    if (mpfr_zero_p(result_)) return ExtendedFields{0, 0, negative};
    // The 64-bit significand and its exponent, then denormalised if tiny.
    mpfr_t significand;
    mpfr_init2(significand, kSignificandBits);
    const mpfr_exp_t exponent = mpfr_get_exp(result_);
    mpfr_abs(significand, result_, MPFR_RNDN);
    // The magnitude lies in [1/2, 1) · 2^exponent, so this scales it to an integer in [2^63,
    // 2^64), which mpfr_get_ui reads without rounding.
    mpfr_mul_2si(significand, significand, kSignificandBits - exponent, MPFR_RNDN);
    std::uint64_t bits = mpfr_get_ui(significand, MPFR_RNDN);
    mpfr_clear(significand);
    // MPFR's exponent is one above that of the 1.x form: 1.0 is 0.1 · 2^1 and gets 1 − 1 + 16383 =
    // 16383.
    int biasedExponent = static_cast<int>(exponent) - 1 + kExtendedBias;
    if (biasedExponent < 1) {
      // Only zero bits drop out, since mpfr_subnormalize has already rounded them away. For
      // 2^−16445 the biased exponent is −62, and 2^63 shifted right by 63 leaves 1.
      bits >>= 1 - biasedExponent;
      biasedExponent = 0;
    }
    return ExtendedFields{bits, biasedExponent, negative};
  }

  mpfr_t a_, b_, result_;
  static inline mpfr_exp_t savedMin_ = 0, savedMax_ = 0;
};

// Finite operands, results that are numbers (overflow to ±∞ included).
TEST_P(AgainstMpfr, CorrectlyRoundedLikeMpfr) {
  const Operation operation = GetParam();
  OperandSource source(operation, 0x3EF0000 + static_cast<std::uint64_t>(operation));
  const long count = ScaledCount(200'000);
  for (long i = 0; i < count; ++i) {
    // Finite operands only, because Set has no case for infinities or NaNs.
    const OperandPair pair = source.Next(true);
    Set(a_, pair.a);
    Set(b_, pair.b);
    const std::optional<ExtendedFields> expected = Reference(operation);
    // 0/0 and roots of negative numbers end here, so NaN encodings are not compared.
    if (!expected) continue;
    const ExtendedFields actual =
        Apply(operation, SoftwareExtended::FromFields(pair.a), SoftwareExtended::FromFields(pair.b)).Fields();
    if (actual != *expected) {
      FAIL() << Describe(operation, pair) << ": MPFR gives " << Hex(*expected) << ", software " << Hex(actual)
             << " (operand pair " << i << ")";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Operations, AgainstMpfr, ::testing::ValuesIn(kOperations), OperationName());

}  // namespace
}  // namespace spulino::numeric::testing
