// SPDX-License-Identifier: GPL-3.0-or-later
// The one way the page's texts reach the screen. The forms and the core speak German; the
// translations (written from data/translations/*.ts at build time, the desktop's own) give the
// reader's language, and a text they lack (a number, a designation) stands as it is.

const SOURCE_LANGUAGE = 'de';
const FALLBACK_LANGUAGE = 'en';
let catalog = {};  // context → German text → translation, of the language in use

// The language the page speaks: ?lang=de or ?lang=en (any language translated) first; else the
// browser's first language decides: German → "de", a translated one → it, every other → "en".
// chooseLanguage('', ['de-CH', 'en'], ['en']) → 'de'; chooseLanguage('', ['fr'], ['en']) → 'en';
// chooseLanguage('?lang=de', ['en-US'], ['en']) → 'de'.
export function chooseLanguage(search, languages, translated) {
  const known = (language) => language === SOURCE_LANGUAGE || translated.includes(language);
  const asked = new URLSearchParams(search).get('lang')?.toLowerCase();
  if (asked && known(asked)) return asked;
  const first = (languages[0] ?? '').split('-')[0].toLowerCase();
  if (first === '' || first === SOURCE_LANGUAGE) return SOURCE_LANGUAGE;
  return known(first) ? first : FALLBACK_LANGUAGE;
}

// Makes language's translations the ones translate() gives; "de" needs none.
export function useLanguage(language, translations) {
  catalog = translations[language] ?? {};
}

// translate('IronPowderPage', 'Kerngröße') → 'Core size' in English, 'Kerngröße' in German.
export function translate(context, text) {
  return catalog[context]?.[text] ?? text;
}

// The stop box's text without its final ".": the translation of the kind's message (templates:
// the forms JSON's failures, "%1" standing for the edit's text), the text put in once and as typed.
// {kind: 'conversion', text: '1.5'} → "'1.5' is not a valid floating-point value".
export function failureMessage(failure, templates) {
  const template = templates[failure.kind];
  if (template === undefined) return failure.message;
  return translate('Failure', template).replace('%1', () => failure.text ?? '');
}
