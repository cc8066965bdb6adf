// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QTranslator>
#include <QtGlobal>
#include <memory>

namespace spulino::app {
namespace {

// Chooses the language of the interface and installs its translator. InstallSystemLanguage passes
// the system's languages and the translations found in the resources to ChooseLanguage, then hands
// the answer to InstallLanguage. The source language needs no translator, since its texts are
// already in the code.
const QString kSourceLanguage = QStringLiteral("de");
const QString kFallbackLanguage = QStringLiteral("en");
// Compiled from data/translations/ into the program's resources.
const QString kTranslationFolder = QStringLiteral(":/spulino/translations");

// "de-AT" → "de", "en_US" → "en", "C" → "c".
QString PrimaryLanguage(const QString& tag) { return tag.section(u'-', 0, 0).section(u'_', 0, 0).toLower(); }

// Owns the installed translator. QCoreApplication keeps only a pointer to it, so it must live here
// for as long as it is installed.
std::unique_ptr<QTranslator>& Installed() {
  static std::unique_ptr<QTranslator> translator;
  return translator;
}

}  // namespace

QString ChooseLanguage(const QStringList& uiLanguages, const QStringList& translated) {
  const QString first = uiLanguages.isEmpty() ? QString() : PrimaryLanguage(uiLanguages.front());
  if (first.isEmpty() || first == u"c" || first == u"posix" || first == kSourceLanguage) return kSourceLanguage;
  // Later entries are not tried: {"fr-FR", "de"} with {"en"} gives "en", not "de".
  return translated.contains(first) ? first : kFallbackLanguage;
}

QStringList TranslatedLanguages() {
  // Each file name loses the 8 characters of "spulino_" and the 3 of ".qm": 13 - 8 - 3 = 2 leaves
  // "en".
  QStringList languages;
  // spulino_en.qm → "en"
  for (const QString& file : QDir(kTranslationFolder).entryList({QStringLiteral("spulino_*.qm")}, QDir::Files))
    languages << file.mid(8, file.size() - 8 - 3);
  return languages;
}

void InstallLanguage(QCoreApplication& application, const QString& language) {
  std::unique_ptr<QTranslator>& translator = Installed();
  if (translator) application.removeTranslator(translator.get());
  translator.reset();
  if (language == kSourceLanguage) return;
  auto loaded = std::make_unique<QTranslator>();
  // qFatal ends the program. ChooseLanguage can return "en" without finding it in the list, so
  // that translation has to be in the resources.
  if (!loaded->load(QStringLiteral("spulino_") + language, kTranslationFolder))
    qFatal("the translation %s is missing from the program", qPrintable(language));
  application.installTranslator(loaded.get());
  translator = std::move(loaded);
}

QString InstallSystemLanguage(QCoreApplication& application) {
  const QString language = ChooseLanguage(QLocale::system().uiLanguages(), TranslatedLanguages());
  InstallLanguage(application, language);
  return language;
}

}  // namespace spulino::app
