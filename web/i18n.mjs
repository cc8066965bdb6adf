// SPDX-License-Identifier: GPL-3.0-or-later
// The one way the page's texts reach the screen. The forms and the core speak German; the
// translations (written from data/translations/*.ts at build time, the desktop's own) give the
// reader's language, and a text they lack (a number, a designation) stands as it is.

const SOURCE_LANGUAGE = 'de';
const FALLBACK_LANGUAGE = 'en';
const PLACEHOLDER = /%[1-9]/;
let catalog = {};  // context → German text → translation, of the language in use
let templates = {};  // context → [template, translation] of its texts with placeholders, found once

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
  templates = Object.fromEntries(Object.entries(catalog).map(([context, texts]) =>
    [context, Object.entries(texts).filter(([form]) => PLACEHOLDER.test(form))]));
}

// translate('IronPowderPage', 'Kerngröße') → 'Core size' in English, 'Kerngröße' in German. A text made
// from a template of the context's ("%1" to "%9" standing for numbers or other texts) is the template's
// translation with each part translated: 'wirksam von 1.43 bis 30.00 MHz' → 'effective from 1.43 to
// 30.00 MHz', as the desktop's Translate (ui/Translation.h) does.
export function translate(context, text) {
  const texts = catalog[context];
  if (texts === undefined) return text;
  if (Object.hasOwn(texts, text)) return texts[text];
  for (const [form, translated] of templates[context]) {
    const parts = templateParts(form, text);
    if (parts) return fillTemplate(translated, parts.map((part) => translate(context, part)));
  }
  return text;
}

// fillTemplate('wirksam von %1 bis %2 MHz', ['1.43', '30.00']) → 'wirksam von 1.43 bis 30.00 MHz', in one
// pass (a "%1" in a part stays); a "%n" without its part stays (pages/ShownTexts.h FillTemplate).
export function fillTemplate(form, parts) {
  return form.replace(/%([1-9])/g, (placeholder, digit) => parts[Number(digit) - 1] ?? placeholder);
}

// templateParts('wirksam von %1 bis %2 MHz', 'wirksam von 1.43 bis 30.00 MHz') → ['1.43', '30.00']: each
// part ends where the rest of the form first follows; null where text is no filling of form, and where two
// placeholders stand side by side (pages/ShownTexts.h TemplateParts).
export function templateParts(form, text) {
  const literals = form.split(/%[1-9]/);
  const [lead] = literals;
  const tail = literals.at(-1);
  if (!text.startsWith(lead)) return null;
  const parts = [];
  let read = lead.length;
  for (let index = 1; index < literals.length - 1; ++index) {
    const literal = literals[index];
    const end = text.indexOf(literal, read);
    if (literal === '' || end < 0) return null;
    parts.push(text.slice(read, end));
    read = end + literal.length;
  }
  if (literals.length === 1) return text === form ? [] : null;
  if (text.length < read + tail.length || !text.endsWith(tail)) return null;
  parts.push(text.slice(read, text.length - tail.length));
  return parts;
}

// The stop box's text without its final ".": the translation of the kind's message (templates:
// the forms JSON's failures, "%1" standing for the edit's text), the text put in once and as typed.
// {kind: 'conversion', text: '1.5'} → "'1.5' is not a valid floating-point value".
export function failureMessage(failure, templates) {
  const template = templates[failure.kind];
  if (template === undefined) return failure.message;
  return translate('Failure', template).replace('%1', () => failure.text ?? '');
}
