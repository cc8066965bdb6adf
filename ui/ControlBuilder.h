// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Turns a control table (forms/ControlTable.h) into widgets: one widget per row, its object name the
// row's name, placed and dressed as the row says.

#include <QString>
#include <QWidget>
#include <span>
#include <string_view>
#include <vector>

#include "catalogs/Color.h"
#include "forms/ControlTable.h"
#include "forms/Forms.h"
#include "ui/Fonts.h"

class QObject;

namespace spulino::ui {

// The widgets built from one table, found by control name, and the context
// their texts are translated in (the form's name).
class Controls {
 public:
  Controls() = default;
  explicit Controls(std::string_view context) : context_(context) {}

  struct Entry {
    QWidget* widget;
    const forms::ControlRow* row;
  };

  void Add(QWidget* widget, const forms::ControlRow& row) { entries_.push_back({widget, &row}); }
  // Find("Label9") → its entry; an unknown name → nullptr.
  const Entry* Find(std::string_view name) const;
  QWidget* Widget(std::string_view name) const;
  std::string_view Context() const { return context_; }

 private:
  std::string_view context_;
  std::vector<Entry> entries_;
};

// Builds every row of the form on host, or on the group or panel the row
// names (anywhere in the table; a name it lacks is a fault of the table and
// stops the program), its texts translated in the form's context. Every edit
// gets editKeyFilter as its event filter.
Controls BuildControls(QWidget* host, const forms::Form& form, QObject* editKeyFilter);

// The frame of a dialog of fixed size (the about box, the failure message):
// a title and a close button, no minimise or maximise, on every desktop.
inline constexpr Qt::WindowFlags kFixedDialogFlags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                     Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

// Paints a control's background in a named colour: a label's or group's
// face, an edit's field, a list's box and its drop-down.
void PaintBackground(QWidget* widget, catalogs::Color color);

// Paints only the face of a page, group or dialog; its fields keep theirs.
void PaintFace(QWidget* widget, catalogs::Color color);

// The tooltip follows the hint's display switch: shown → its text translated
// in context, else none.
void ShowHint(QWidget* widget, std::string_view context, const forms::Hint& hint, bool shown);

QString ToQString(std::string_view utf8);

}  // namespace spulino::ui
