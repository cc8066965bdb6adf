// SPDX-License-Identifier: GPL-3.0-or-later
// The thin layer between a page's elements and its recalculation in the core: gather the handler's
// selections and texts, ask the core, apply its assignments in order, report its failure. The core
// (spulino-core.wasm) answers in the JSON of the pagecalc driver; nothing is computed here.

// The core's one entry point: a request object in, the answer object out. The module's answer()
// passes the request through the heap, so that a pasted text of any length fits.
export function connectCore(module) {
  return (request) => {
    const answer = JSON.parse(module.answer(JSON.stringify(request)));
    if ('error' in answer) throw new Error(`the core refused ${request.handler}: ${answer.error}`);
    return answer;
  };
}

// Runs handler on what the controls hold now, e.g. Edit8Change with Edit8 "10", Edit9 "10",
// Edit10 "20" → {assignments: [["Label57", "Caption", "  0.4"]], failure: null}.
export function recalculate(core, controls, name, handler, decimalSeparator) {
  const selection = {};
  for (const list of handler.lists) selection[list] = controls.get(list).element.selectedIndex;
  const text = {};
  for (const edit of handler.edits) text[edit] = controls.get(edit).element.value;
  return core({handler: name, decimalSeparator, selection, text});
}

// An edit about to be disabled while it has the focus hands it to its field, as the desktop keeps it
// on the page: the next keys go nowhere, and Tab goes on from where the edit stands.
function keepFocusBy(element) {
  const field = element.closest('.field') ?? element.parentElement;
  field.tabIndex = -1;
  field.addEventListener('blur', () => field.removeAttribute('tabindex'), {once: true});
  field.focus({preventScroll: true});
}

// Caption → the label's text (never markup), Color → its background (a swatch's spoken word with
// it), ShowHint → its hint on or off, Enabled → the edit's enabled state. None of them raises a
// change event, and a text that stays as it was is not written again: an output is a live region,
// which would announce it once more.
export function apply(controls, palette, hints, [name, property, value]) {
  const control = controls.get(name);
  if (!control) return;
  const {element} = control;
  switch (property) {
    case 'Caption':
      if (control.row.kind === 'Label' && element.textContent !== value) element.textContent = value;
      break;
    case 'Color': {
      element.style.backgroundColor = palette.colors[value];
      const word = control.row.kind === 'Swatch' ? element.firstElementChild : null;
      if (word && word.textContent !== palette.colorWords[value]) word.textContent = palette.colorWords[value];
      break;
    }
    case 'ShowHint':
      hints.show(element, control.row.hint, value);
      break;
    case 'Enabled':
      if (!value && element === document.activeElement) keepFocusBy(element);
      element.disabled = !value;
      break;
  }
}

// Every change of one of the page's lists or edits recalculates, applies and reports.
export function connectHandlers(core, page, forms, controls, hints, decimalSeparator, reportFailure) {
  for (const name of page.handlers) {
    const handler = forms.handlers[name];
    const run = () => {
      const result = recalculate(core, controls, name, handler, decimalSeparator);
      for (const assignment of result.assignments) apply(controls, forms, hints, assignment);
      if (result.failure) reportFailure(result.failure.message);
    };
    for (const list of handler.lists) controls.get(list).element.addEventListener('change', run);
    for (const edit of handler.edits) controls.get(edit).element.addEventListener('input', run);
  }
}

// The key filter of every numeric edit: a typed key the core turns into another (the "." into the
// decimal separator) is typed as that one instead. Pasted text passes as it is, as on the desktop.
export function filterDecimalKeys(core, edits, decimalSeparator) {
  const filter = (event) => {
    if (event.inputType !== 'insertText' || event.data === null || [...event.data].length !== 1) return;
    const {key} = core({handler: 'DecimalCommaFilter', decimalSeparator, key: event.data});
    if (key === event.data) return;
    event.preventDefault();
    const edit = event.target;
    edit.setRangeText(key, edit.selectionStart, edit.selectionEnd, 'end');
    edit.dispatchEvent(new InputEvent('input', {bubbles: true, inputType: 'insertText', data: key}));
  };
  for (const edit of edits) edit.addEventListener('beforeinput', filter);
}
