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
#include "numeric/Failure.h"

namespace spulino::pages {

enum class Property { Caption, Color, ShowHint, Enabled };

// "Caption", "Color", "ShowHint", "Enabled".
std::string_view PropertyName(Property property);

struct Assignment {
  std::string_view control;  // the control's name, such as "Label9"; static storage
  Property property;
  std::variant<std::string, catalogs::Color, bool> value;  // by property: text, colour, flag, flag
  friend bool operator==(const Assignment&, const Assignment&) = default;
};

struct Recalculation {
  std::vector<Assignment> assignments;
  std::optional<numeric::Failure> failure;  // the assignments are those made before it
};

// Collects the assignments of one recalculation while its steps run.
class AssignmentList {
 public:
  AssignmentList() { result_.assignments.reserve(24); }
  void Caption(std::string_view control, std::string text) { Add(control, Property::Caption, std::move(text)); }
  void Color(std::string_view control, catalogs::Color color) { Add(control, Property::Color, color); }
  void ShowHint(std::string_view control, bool shown) { Add(control, Property::ShowHint, shown); }
  void Enabled(std::string_view control, bool enabled) { Add(control, Property::Enabled, enabled); }

  // Runs the page's steps; a step that throws FailureError ends the run and
  // becomes the result's failure. Nothing escapes.
  template <typename Steps>
  static Recalculation Run(Steps&& steps) noexcept {
    AssignmentList out;
    try {
      steps(out);
    } catch (const numeric::FailureError& error) {
      out.result_.failure = error.failure();
    }
    return std::move(out.result_);
  }

 private:
  template <typename Value>
  void Add(std::string_view control, Property property, Value&& value) {
    result_.assignments.emplace_back(control, property, std::forward<Value>(value));
  }
  Recalculation result_;
};

}  // namespace spulino::pages
