// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: the software extended type against the x87 long double.
// The bytes are read as 10-byte operands (x87 layout, little-endian: eight
// bytes of significand, then sign and exponent); each operand meets the next
// in +, −, ×, ÷ and the comparisons, and goes alone through √, negation and,
// as a 64-bit integer, through conversion. The first difference in bits
// aborts with both operands.

#include <cfloat>
#include <cinttypes>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "numeric/ExtendedFields.h"
#include "numeric/SoftwareExtended.h"

// Each operation is done once by the processor and once in software, and RequireSame stops the run
// at the first mismatch. LLVMFuzzerTestOneInput cuts the input into operands and passes them to
// CheckSingle and CheckPair, which turn both results into ExtendedFields. No state is kept between
// inputs, so a failing input repeats on its own. The target needs a long double with a 64-bit
// significand, hence this check.
static_assert(LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384, "the reference is the x87 long double");

namespace spulino::fuzz {
namespace {

using numeric::ExtendedFields;
using numeric::SoftwareExtended;

constexpr std::size_t kOperandBytes = 10;

ExtendedFields FieldsOf(long double x) {
  ExtendedFields fields;
  std::uint16_t signAndExponent = 0;
  std::memcpy(&fields.significand, &x, sizeof fields.significand);
  // Byte 8 follows the significand. For −1.0 the two bytes read 0xBFFF, whose top bit is the sign.
  std::memcpy(&signAndExponent, reinterpret_cast<const unsigned char*>(&x) + 8, sizeof signAndExponent);
  fields.biasedExponent = signAndExponent & numeric::kExtendedMaxExponent;
  fields.negative = (signAndExponent & 0x8000) != 0;
  return fields;
}

long double HardwareSqrt(long double x) {
  // "+t" makes x both input and output in the top x87 register, where fsqrt replaces it with its
  // root.
  asm("fsqrt" : "+t"(x));
  return x;
}

void Print(const char* label, const ExtendedFields& x) {
  std::fprintf(stderr, "%s %c%04x:%016" PRIx64 "\n", label, x.negative ? '-' : '+',
               static_cast<unsigned>(x.biasedExponent), x.significand);
}

void RequireSame(const char* operation, long double a, long double b, const ExtendedFields& hardware,
                 const ExtendedFields& software) {
  // Fields are compared instead of long doubles, since a NaN never equals itself and +0 equals −0
  // under ==.
  if (hardware == software) return;
  std::fprintf(stderr, "software extended differs from the x87 in %s\n", operation);
  Print("a       ", FieldsOf(a));
  Print("b       ", FieldsOf(b));
  Print("x87     ", hardware);
  Print("software", software);
  std::abort();
}

void RequireSame(const char* comparison, long double a, long double b, bool hardware, bool software) {
  if (hardware == software) return;
  std::fprintf(stderr, "software extended compares otherwise than the x87 in %s: x87 %d, software %d\n", comparison,
               hardware, software);
  Print("a", FieldsOf(a));
  Print("b", FieldsOf(b));
  std::abort();
}

void CheckPair(long double a, long double b) {
  const SoftwareExtended x = SoftwareExtended::FromFields(FieldsOf(a)), y = SoftwareExtended::FromFields(FieldsOf(b));
  RequireSame("a + b", a, b, FieldsOf(a + b), (x + y).Fields());
  RequireSame("a - b", a, b, FieldsOf(a - b), (x - y).Fields());
  RequireSame("a * b", a, b, FieldsOf(a * b), (x * y).Fields());
  RequireSame("a / b", a, b, FieldsOf(a / b), (x / y).Fields());
  RequireSame("a == b", a, b, a == b, x == y);
  RequireSame("a < b", a, b, a < b, x < y);
  RequireSame("a <= b", a, b, a <= b, x <= y);
  RequireSame("a > b", a, b, a > b, x > y);
  RequireSame("a >= b", a, b, a >= b, x >= y);
}

void CheckSingle(long double a, const std::uint8_t* bytes) {
  const SoftwareExtended x = SoftwareExtended::FromFields(FieldsOf(a));
  RequireSame("sqrt a", a, a, FieldsOf(HardwareSqrt(a)), Sqrt(x).Fields());
  RequireSame("-a", a, a, FieldsOf(-a), (-x).Fields());
  std::uint64_t bits = 0;
  // The first eight bytes serve again as an integer. If all are 0xFF, the unsigned check converts
  // 18446744073709551615 and the signed one −1.
  std::memcpy(&bits, bytes, sizeof bits);
  const auto signedBits = static_cast<std::int64_t>(bits);
  RequireSame("a as uint64", a, a, FieldsOf(static_cast<long double>(bits)), SoftwareExtended(bits).Fields());
  RequireSame("a as int64", a, a, FieldsOf(static_cast<long double>(signedBits)),
              SoftwareExtended(signedBits).Fields());
}

long double OperandAt(const std::uint8_t* bytes) {
  long double x = 0;
  // Copies only the ten bytes that carry the value, as a long double usually takes up more memory
  // with its padding.
  std::memcpy(&x, bytes, kOperandBytes);
  return x;
}

}  // namespace
}  // namespace spulino::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace spulino::fuzz;
  // Leftover bytes are ignored: 25 bytes give two operands, and fewer than ten give none.
  const std::size_t operands = size / kOperandBytes;
  for (std::size_t i = 0; i < operands; ++i) {
    const long double a = OperandAt(data + i * kOperandBytes);
    CheckSingle(a, data + i * kOperandBytes);
    // The last operand has no successor, so the test keeps the read inside the data. Three
    // operands give the pairs 0, 1 and 1, 2.
    if (i + 1 < operands) CheckPair(a, OperandAt(data + (i + 1) * kOperandBytes));
  }
  return 0;
}
