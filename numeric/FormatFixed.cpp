#include "numeric/FormatFixed.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace spulino::numeric {
namespace {

constexpr int kSignificantDigits = 18;
constexpr int kExponentFormFrom = 36;

struct DecimalDigits {
  std::array<char, kSignificantDigits> digits{};  // '0'..'9', first one nonzero unless the value is 0
  int exponent = 0;                               // the place value of digits[0] is 10^exponent
};

// |x| correctly rounded to 18 significant digits, independent of the process
// locale (std::to_chars never reads it).
DecimalDigits ToDecimal(long double magnitude) {
  std::array<char, 64> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                    std::chars_format::scientific, kSignificantDigits - 1);
  // buffer holds "d.ddddddddddddddddde±x…"
  DecimalDigits out;
  out.digits[0] = buffer[0];
  for (int i = 1; i < kSignificantDigits; ++i)
    out.digits[static_cast<std::size_t>(i)] = buffer[static_cast<std::size_t>(i) + 1];
  const char* e = buffer.data() + kSignificantDigits + 1;  // at 'e'
  std::from_chars(e + (e[1] == '+' ? 2 : 1), result.ptr, out.exponent);
  return out;
}

std::string PadLeft(std::string text, int width) {
  if (static_cast<int>(text.size()) < width) text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
  return text;
}

std::string ExponentForm(bool negative, const DecimalDigits& d) {
  std::string text = negative ? "-" : "";
  text.push_back(d.digits[0]);
  text.push_back('.');
  text.append(d.digits.data() + 1, kSignificantDigits - 1);
  text.append(d.exponent < 0 ? "E-" : "E+");
  const int magnitude = std::abs(d.exponent);
  if (magnitude < 10) text.push_back('0');
  text.append(std::to_string(magnitude));
  return text;
}

}  // namespace

std::string FormatFixed(long double x, int width, int decimals) {
  if (std::isnan(x)) return PadLeft("NAN", width);
  const bool negative = std::signbit(x);
  if (std::isinf(x)) return PadLeft(negative ? "-INF" : "INF", width);
  const DecimalDigits d = ToDecimal(std::fabs(x));
  if (d.exponent >= kExponentFormFrom) return PadLeft(ExponentForm(negative, d), width);

  // Places from the highest integer place down to 10^-decimals, one digit
  // each; one spare place on top takes the carry of the rounding.
  const int top = d.exponent > 0 ? d.exponent : 0;
  const int places = top + 1 + decimals;
  std::array<char, kExponentFormFrom + 2 + kMaxDecimals> fixed{};
  auto digitAt = [&d](int place) {  // digit of place value 10^place
    const int index = d.exponent - place;
    return index >= 0 && index < kSignificantDigits ? d.digits[static_cast<std::size_t>(index)] : '0';
  };
  fixed[0] = '0';
  for (int i = 0; i < places; ++i) fixed[static_cast<std::size_t>(i) + 1] = digitAt(top - i);
  if (digitAt(-decimals - 1) >= '5') {
    for (int i = places; i >= 0; --i) {
      auto& digit = fixed[static_cast<std::size_t>(i)];
      if (digit != '9') {
        ++digit;
        break;
      }
      digit = '0';
    }
  }

  std::string text = negative ? "-" : "";
  const int integerDigits = top + 2;  // the spare place included
  int first = 0;
  while (first < integerDigits - 1 && fixed[static_cast<std::size_t>(first)] == '0') ++first;
  text.append(fixed.data() + first, static_cast<std::size_t>(integerDigits - first));
  if (decimals > 0) {
    text.push_back('.');
    text.append(fixed.data() + integerDigits, static_cast<std::size_t>(decimals));
  }
  return PadLeft(std::move(text), width);
}

}  // namespace spulino::numeric
