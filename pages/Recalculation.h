// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a page's recalculation yields: the output assignments in the order the
// page makes them and, if a step failed, the failure that ended it.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "catalogs/Color.h"
#include "numeric/Arithmetic.h"
#include "numeric/EditValue.h"
#include "numeric/Failure.h"
#include "numeric/FormatFixed.h"
#include "numeric/InputLocale.h"

namespace spulino::pages {

using numeric::Extended;

// Curve: the sampled points of a plot, as a text (pages/ChokePage.h).
enum class Property { Caption, Color, ShowHint, Enabled, Curve };

// "Caption", "Color", "ShowHint", "Enabled", "Curve".
std::string_view PropertyName(Property property);

struct Assignment {
  std::string_view control;  // the control's name, such as "Label9"; static storage
  Property property;
  std::variant<std::string, catalogs::Color, bool> value;  // by property: text, colour, flag, flag, text
  friend bool operator==(const Assignment&, const Assignment&) = default;
};

struct Recalculation {
  std::vector<Assignment> assignments;
  std::optional<numeric::Failure> failure;  // the assignments are those made before it
};

// A number shown as FormatFixed(x, width, decimals).
struct Fixed {
  Extended x;
  int width;
  int decimals;
};

// One recalculation while its steps run: the assignments made so far and the
// operations that can fail. The first failure is kept; from then on every
// operation yields 0 and every assignment is dropped, so a page's steps read
// as one straight sequence and in effect end where the failure struck.
class Recalculator {
 public:
  explicit Recalculator(numeric::InputLocale locale) : locale_(locale) { result_.assignments.reserve(24); }

  Extended Read(std::string_view text) { return Take(numeric::ReadEditValue(text, locale_), text); }
  Extended Convert(std::string_view text) { return Take(numeric::ConvertEditText(text, locale_), text); }
  Extended Store(Extended x) { return Take(numeric::Store(x)); }
  Extended Divide(Extended dividend, Extended divisor) { return Take(numeric::Divide(dividend, divisor)); }
  Extended SquareRoot(Extended x) { return Take(numeric::SquareRoot(x)); }

  // Assignments, each built in place in the list; dropped after a failure.
  void Caption(std::string_view control, std::string_view text) {
    if (Assignment* a = Next(control, Property::Caption)) a->value.emplace<std::string>(text);
  }
  void Caption(std::string_view control, const Fixed& number) {
    if (Assignment* a = Next(control, Property::Caption)) {
      numeric::FormatFixedTo(std::get<std::string>(a->value), number.x, number.width, number.decimals);
    }
  }
  void Color(std::string_view control, catalogs::Color color) {
    if (Assignment* a = Next(control, Property::Color)) a->value = color;
  }
  void ShowHint(std::string_view control, bool shown) {
    if (Assignment* a = Next(control, Property::ShowHint)) a->value = shown;
  }
  void Enabled(std::string_view control, bool enabled) {
    if (Assignment* a = Next(control, Property::Enabled)) a->value = enabled;
  }
  void Curve(std::string_view control, std::string&& points) {
    if (Assignment* a = Next(control, Property::Curve)) a->value = std::move(points);
  }
  bool Failed() const { return result_.failure.has_value(); }

  Recalculation Finish() && { return std::move(result_); }

 private:
  Extended Take(const numeric::Checked& step, std::string_view text = {}) {
    if (result_.failure) return 0;
    if (step.failure) result_.failure = numeric::FailureOf(*step.failure, text);
    return step.value;
  }
  // The next assignment, its value an empty text; nullptr after a failure.
  Assignment* Next(std::string_view control, Property property) {
    if (result_.failure) return nullptr;
    Assignment& a = result_.assignments.emplace_back();
    a.control = control;
    a.property = property;
    return &a;
  }

  numeric::InputLocale locale_;
  Recalculation result_;
};

}  // namespace spulino::pages
