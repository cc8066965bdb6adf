// SPDX-License-Identifier: GPL-3.0-or-later
// The software extended type against the x87 itself, bit for bit, where long
// double is the x87 format.

#include <cfloat>

#if LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "numeric/ExtendedFields.h"
#include "numeric/SoftwareExtended.h"
#include "tests/extended/Operands.h"
#include "tests/extended/X87Bytes.h"

namespace spulino::numeric::testing {
namespace {

// FSQRT itself, not the library's sqrtl with its error handling.
long double HardwareSqrt(long double x) {
  asm("fsqrt" : "+t"(x));
  return x;
}

ExtendedFields Hardware(Operation operation, const ExtendedFields& a, const ExtendedFields& b) {
  const long double x = LongDoubleOf(a), y = LongDoubleOf(b);
  switch (operation) {
    case Operation::kAdd: return FieldsOf(x + y);
    case Operation::kSubtract: return FieldsOf(x - y);
    case Operation::kMultiply: return FieldsOf(x * y);
    case Operation::kDivide: return FieldsOf(x / y);
    case Operation::kSquareRoot: return FieldsOf(HardwareSqrt(x));
  }
  return {};
}

// The reference is only the reference with the x87 at 64-bit precision and
// rounding to nearest, as the process starts.
TEST(X87, ControlWordIsExtendedPrecisionNearest) {
  std::uint16_t controlWord = 0;
  asm("fnstcw %0" : "=m"(controlWord));
  EXPECT_EQ(controlWord & 0x0F00, 0x0300);
}

class AgainstX87 : public ::testing::TestWithParam<Operation> {};

// Random and placed operands, special values and invalid encodings among
// them; stops at the first difference.
TEST_P(AgainstX87, SameBitsAsTheHardware) {
  const Operation operation = GetParam();
  OperandSource source(operation, 0x5EED0000 + static_cast<std::uint64_t>(operation));
  const long count = ScaledCount(1'000'000);
  for (long i = 0; i < count; ++i) {
    const OperandPair pair = source.Next();
    const ExtendedFields expected = Hardware(operation, pair.a, pair.b);
    const ExtendedFields actual =
        Apply(operation, SoftwareExtended::FromFields(pair.a), SoftwareExtended::FromFields(pair.b)).Fields();
    if (actual != expected) {
      FAIL() << Describe(operation, pair) << ": x87 gives " << Hex(expected) << ", software " << Hex(actual)
             << " (operand pair " << i << ")";
    }
  }
}

// Comparisons on the same operands: == and the four orderings as the FPU
// decides them.
TEST(X87, ComparisonsAsTheHardware) {
  OperandSource source(Operation::kSubtract, 0xC0FFEE);
  const long count = ScaledCount(300'000);
  for (long i = 0; i < count; ++i) {
    const OperandPair pair = source.Next();
    const long double x = LongDoubleOf(pair.a), y = LongDoubleOf(pair.b);
    const SoftwareExtended a = SoftwareExtended::FromFields(pair.a), b = SoftwareExtended::FromFields(pair.b);
    const bool expected[] = {x == y, x<y, x <= y, x> y, x >= y, x != y};
    const bool actual[] = {a == b, a<b, a <= b, a> b, a >= b, a != b};
    if (std::memcmp(expected, actual, sizeof expected) != 0) {
      FAIL() << Hex(pair.a) << " vs " << Hex(pair.b) << ": x87 (== < <= > >= !=) " << expected[0] << expected[1]
             << expected[2] << expected[3] << expected[4] << expected[5] << ", software " << actual[0] << actual[1]
             << actual[2] << actual[3] << actual[4] << actual[5];
    }
  }
}

TEST(X87, IntegersConvertAsTheHardware) {
  std::mt19937_64 random(42);
  for (long i = 0, count = ScaledCount(100'000); i < count; ++i) {
    const std::uint64_t bits = random() >> (random() % 64);
    const auto signedValue = static_cast<std::int64_t>(random() % 2 == 0 ? bits : 0 - bits);
    ASSERT_EQ(Hex(SoftwareExtended(bits).Fields()), Hex(FieldsOf(static_cast<long double>(bits)))) << bits;
    ASSERT_EQ(Hex(SoftwareExtended(signedValue).Fields()), Hex(FieldsOf(static_cast<long double>(signedValue))))
        << signedValue;
  }
}

INSTANTIATE_TEST_SUITE_P(Operations, AgainstX87, ::testing::ValuesIn(kOperations), OperationName());

}  // namespace
}  // namespace spulino::numeric::testing

#endif
