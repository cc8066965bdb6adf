// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The four ways a step of a recalculation can fail, with the messages the
// user sees (the message box adds the final ".").

#include <optional>
#include <string>
#include <string_view>

#include "numeric/Extended.h"

namespace spulino::numeric {

enum class FailureKind { Conversion, DivisionByZero, InvalidOperation, Overflow };

struct Failure {
  FailureKind kind;
  std::string message;
  std::string text{};  // a conversion failure's edit text, as read; else empty
  friend bool operator==(const Failure&, const Failure&) = default;
};

// ConversionFailure("abc").message is "'abc' ist kein gültiger Gleitkommawert",
// its text "abc" (a translated message quotes it the same way).
Failure ConversionFailure(std::string_view text);
Failure DivisionByZeroFailure();
Failure InvalidOperationFailure();
Failure OverflowFailure();

// "conversion", "divisionByZero", "invalidOperation", "overflow".
std::string_view KindName(FailureKind kind);

// The failure of a kind; a conversion failure quotes the edit's text.
// FailureOf(FailureKind::Overflow) is OverflowFailure().
Failure FailureOf(FailureKind kind, std::string_view text = {});

// The outcome of a step that can fail: its value, or the kind of failure that
// prevented it (the value is then 0). No exceptions: a failing step is as
// cheap as a succeeding one.
struct Checked {
  Extended value = 0;
  std::optional<FailureKind> failure;
  friend bool operator==(const Checked&, const Checked&) = default;
};

}  // namespace spulino::numeric
