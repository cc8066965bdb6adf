// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Translation.h"

#include <QCoreApplication>
#include <optional>
#include <string>
#include <vector>

#include "pages/ShownTexts.h"

namespace spulino::ui {
namespace {

// The translator's text, or nullopt where it has none (it gives the source back).
std::optional<QString> Lookup(std::string_view context, std::string_view source) {
  // The translator looks texts up by null-terminated keys.
  const std::string contextKey(context);
  const std::string sourceKey(source);
  const QString text = QCoreApplication::translate(contextKey.c_str(), sourceKey.c_str());
  if (text.toUtf8() == QByteArrayView(sourceKey.data(), static_cast<qsizetype>(sourceKey.size()))) return std::nullopt;
  return text;
}

}  // namespace

QString Translate(std::string_view context, std::string_view source) {
  if (std::optional<QString> text = Lookup(context, source)) return *text;
  // A text with numbers in it: its template translated, each part too.
  for (const std::string_view form : pages::kTextTemplates) {
    const auto parts = pages::TemplateParts(form, source);
    if (!parts) continue;
    const std::optional<QString> translatedForm = Lookup(context, form);
    if (!translatedForm) break;
    std::vector<std::string> translatedParts;
    for (const std::string_view part : *parts) translatedParts.push_back(Translate(context, part).toStdString());
    return QString::fromStdString(pages::FillTemplate(translatedForm->toStdString(), translatedParts));
  }
  return QString::fromUtf8(source.data(), static_cast<qsizetype>(source.size()));
}

QString FailureMessage(const numeric::Failure& failure) {
  if (failure.kind != numeric::FailureKind::Conversion) return Translate(kFailureContext, failure.message);
  // The translation of the message with "%1" for the text, the text put in
  // once: a "%1" the user typed stays as typed.
  const QString form = Translate(kFailureContext, numeric::ConversionFailure("%1").message);
  return form.arg(QString::fromUtf8(failure.text.data(), static_cast<qsizetype>(failure.text.size())));
}

}  // namespace spulino::ui
