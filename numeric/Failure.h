#pragma once

// The four ways a step of a recalculation can fail, with the messages the
// user sees (the message box adds the final ".").

#include <exception>
#include <string>
#include <string_view>

namespace spulino::numeric {

enum class FailureKind { Conversion, DivisionByZero, InvalidOperation, Overflow };

struct Failure {
  FailureKind kind;
  std::string message;
  friend bool operator==(const Failure&, const Failure&) = default;
};

// ConversionFailure("abc").message is "'abc' ist kein gültiger Gleitkommawert".
Failure ConversionFailure(std::string_view text);
Failure DivisionByZeroFailure();
Failure InvalidOperationFailure();
Failure OverflowFailure();

// "conversion", "divisionByZero", "invalidOperation", "overflow".
std::string_view KindName(FailureKind kind);

// Carries a Failure out of the step that failed, up to the page function,
// which turns it into its result. It never leaves the core.
class FailureError : public std::exception {
 public:
  explicit FailureError(Failure failure) : failure_(std::move(failure)) {}
  const Failure& failure() const { return failure_; }
  const char* what() const noexcept override { return failure_.message.c_str(); }

 private:
  Failure failure_;
};

}  // namespace spulino::numeric
