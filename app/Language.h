// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The language of the window's texts, chosen once at start. The decimal
// separator is not part of it: that stays the number locale's (LC_NUMERIC).

#include <QString>
#include <QStringList>

class QCoreApplication;

namespace spulino::app {

// The language the window speaks, "de" being the tables' own: the first of
// the system's interface languages decides (as Qt reads them: LANGUAGE,
// LC_ALL, LC_MESSAGES, LANG). German, or no language at all ("C", "POSIX")
// → "de"; a language with a translation → that one; every other → "en".
// ChooseLanguage({"de-AT", "de-Latn-AT"}, {"en"}) → "de";
// ChooseLanguage({"fr-FR", "fr"}, {"en"}) → "en"; ChooseLanguage({"C"}, {"en"}) → "de".
QString ChooseLanguage(const QStringList& uiLanguages, const QStringList& translated);

// The languages the program carries a translation for: {"en"}.
QStringList TranslatedLanguages();

// Installs the translation of the system's language on application (none for
// German) and returns the language chosen. Call it before any window is made.
QString InstallSystemLanguage(QCoreApplication& application);

// Installs the translation of language ("en"), replacing the one installed
// before; "de" removes it. For the tests, which try both languages in one run.
void InstallLanguage(QCoreApplication& application, const QString& language);

}  // namespace spulino::app
