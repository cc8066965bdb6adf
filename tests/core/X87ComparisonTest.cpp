// SPDX-License-Identifier: GPL-3.0-or-later
// Where long double is the x87 format (x86-64), the hardware and the C
// library are a second reference: the wrapper's fields against the bytes of
// long double, and the reading of long digit strings against glibc's
// correctly rounded strtold, which the core no longer calls.

#include <gtest/gtest.h>
#include <locale.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

#include "numeric/EditValue.h"
#include "numeric/Extended.h"
#include "numeric/HardwareExtended.h"
#include "tests/extended/X87Bytes.h"

namespace spulino::numeric {
namespace {

// The root's integer arithmetic for constant evaluation gives the bits of
// the hardware's fsqrt (taken from it): √2, √0.1, a denormal's, the largest.
constexpr ExtendedFields ConstantRoot(const ExtendedFields& x) {
  return Sqrt(HardwareExtended::FromFields(x)).Fields();
}
static_assert(ConstantRoot({0x8000000000000000, 16384, false}) == ExtendedFields{0xB504F333F9DE6484, 16383, false});
static_assert(ConstantRoot({0xCCCCCCCCCCCCCCCD, 16379, false}) == ExtendedFields{0xA1E89B12424876DA, 16381, false});
static_assert(ConstantRoot({0x0000000663278E62, 0, false}) == ExtendedFields{0xE4BF1839E031B768, 8177, false});
static_assert(ConstantRoot({0xFFFFFFFFFFFFFFFF, 32766, false}) == ExtendedFields{0xFFFFFFFFFFFFFFFF, 24574, false});
static_assert(HardwareExtended::FromFields({0xC90FDAA22168C235, kExtendedBias + 1, false}).Native() ==
              0xc.90fdaa22168c235p-2L);

TEST(HardwareExtended, FieldsAreTheBytesOfLongDouble) {
  std::mt19937_64 random(87);
  for (int i = 0; i < 20000; ++i) {
    const ExtendedFields fields{random(), static_cast<int>(random() % 0x8000), (random() & 1) != 0};
    const HardwareExtended x = HardwareExtended::FromFields(fields);
    ASSERT_EQ(testing::FieldsOf(x.Native()), fields);
    ASSERT_EQ(x.Fields(), fields);
  }
}

// The core's exact reading against glibc's strtold in the "C" locale, for
// long digit strings at every magnitude: overflow, denormals, zero.
TEST(HardwareExtended, LongDigitStringsReadLikeGlibcStrtold) {
  const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  std::mt19937_64 random(4951);
  std::uniform_int_distribution<int> count(1, 55), digit(0, 9), magnitude(-4990, 4950);
  for (int i = 0; i < 50000; ++i) {
    std::string digits;
    for (int n = count(random); n > 0; --n) digits.push_back(static_cast<char>('0' + digit(random)));
    const auto point = static_cast<std::size_t>(random() % (digits.size() + 1));
    const std::string text = (random() % 4 == 0 ? "-" : "") + digits.substr(0, point) + "." + digits.substr(point) +
                             "e" + std::to_string(magnitude(random) - static_cast<int>(point));
    ASSERT_LE(text.size(), static_cast<std::size_t>(kConvertedCharacters));
    const long double expected = strtold_l(text.c_str(), nullptr, c);
    const Checked converted = ConvertEditText(text, {U'.'});
    if (expected - expected != 0) {  // infinite
      ASSERT_TRUE(converted.failure) << text;
    } else {
      ASSERT_FALSE(converted.failure) << text;
      ASSERT_EQ(converted.value.Fields(), testing::FieldsOf(expected)) << text;
    }
  }
  freelocale(c);
}

}  // namespace
}  // namespace spulino::numeric
