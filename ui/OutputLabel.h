// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A label that a recalculation writes: a result, a message or one half of a
// colour swatch. It looks like any label; assistive technology reads it as
// its accessible name (what it is, "Windungszahl") and its reading (what it
// shows now, "45.2"), and is told of every change of the reading.

#include <QLabel>
#include <QString>

#include "catalogs/Color.h"

namespace spulino::ui {

class OutputLabel final : public QLabel {
  Q_OBJECT

 public:
  // What the label tells: its text, or (a swatch) its colour.
  enum class Tells { Text, Color };

  OutputLabel(const QString& caption, Tells tells, QWidget* parent);

  // The text without the blanks that align it: " 66" → "66", "" → "". A
  // swatch: the name of the colour it was last given in the window's
  // language ("rot", "red"), "" before its first colour.
  QString Reading() const;

  // Shows text; when the reading changes, raises a text update for it.
  void ShowText(const QString& text);

  // Paints the background; a swatch's reading becomes the colour's name,
  // with a text update when it changes.
  void ShowColor(catalogs::Color color);

 private:
  void Announce(const QString& before);

  Tells tells_;
  QString colorName_;
};

}  // namespace spulino::ui
