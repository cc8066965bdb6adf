// SPDX-License-Identifier: GPL-3.0-or-later
#include "numeric/Failure.h"

namespace spulino::numeric {

// Builds the failure values, each pairing a kind with its German message; FailureOf picks the
// builder by kind, so each wording stands in one place.
Failure ConversionFailure(std::string_view text) {
  std::string message;
  // The fixed wording takes 36 bytes in UTF-8, so 40 spare bytes let the appends run without
  // reallocating.
  message.reserve(text.size() + 40);
  message.append("'").append(text).append("' ist kein gültiger Gleitkommawert");
  // Copies the text, so the failure stays valid after the viewed characters are gone.
  return {FailureKind::Conversion, std::move(message), std::string(text)};
}

Failure DivisionByZeroFailure() { return {FailureKind::DivisionByZero, "Gleitkommadivision durch Null"}; }

Failure InvalidOperationFailure() { return {FailureKind::InvalidOperation, "Fehler bei Gleitkomma-Operation"}; }

Failure OverflowFailure() { return {FailureKind::Overflow, "Überlauf bei Gleitkomma-Operation"}; }

// Only a conversion uses the text; the other kinds ignore it.
Failure FailureOf(FailureKind kind, std::string_view text) {
  switch (kind) {
    case FailureKind::Conversion: return ConversionFailure(text);
    case FailureKind::DivisionByZero: return DivisionByZeroFailure();
    case FailureKind::InvalidOperation: return InvalidOperationFailure();
    case FailureKind::Overflow: return OverflowFailure();
  }
  // Reached only by a value outside the four enumerators, which then counts as an overflow.
  return OverflowFailure();
}

std::string_view KindName(FailureKind kind) {
  switch (kind) {
    case FailureKind::Conversion: return "conversion";
    case FailureKind::DivisionByZero: return "divisionByZero";
    case FailureKind::InvalidOperation: return "invalidOperation";
    case FailureKind::Overflow: return "overflow";
  }
  return "unknown";
}

}  // namespace spulino::numeric
