// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of the web page: the window from the forms JSON, the core in WebAssembly behind every page,
// the menu with the about box and the help, the failure box, the scale that fits a phone's width, and
// the language of all of it.

import {buildControls, buildDialog, buildFace, buildWindow} from './builder.mjs';
import {connectCore, connectHandlers, filterDecimalKeys} from './binding.mjs';
import {createHints} from './hints.mjs';
import {chooseLanguage, translate, useLanguage} from './i18n.mjs';

const TITLE = 'Spulino';  // titles the failure box, as the application's title does on the desktop

// The page's own texts in the language chosen: its lang, title, description and manifest.
function dressDocument(language, title) {
  document.documentElement.lang = language;
  document.title = title;
  const description = document.querySelector('meta[name="description"]');
  description.content = translate('WebPage', 'Ringkern- und Luftspulenrechner für Funkamateure');
  if (language !== 'de') document.querySelector('link[rel="manifest"]').href = `manifest.${language}.webmanifest`;
}

// The decimal separator of the browser's language, read once: "," for de-DE, "." for en-US.
function decimalSeparator() {
  const parts = new Intl.NumberFormat(navigator.language).formatToParts(1.5);
  return parts.find((part) => part.type === 'decimal')?.value ?? '.';
}

// The designed window at 1:1 where it fits, shrunk to the width of a narrower screen.
function fitToScreen(windowWidth) {
  const fit = () => {
    const zoom = Math.min(1, document.documentElement.clientWidth / windowWidth);
    document.documentElement.style.setProperty('--zoom', String(zoom));
  };
  fit();
  addEventListener('resize', fit);
}

function showPage(pages, index) {
  pages.forEach(({tab, page}, at) => {
    const front = at === index;
    page.hidden = !front;
    tab.setAttribute('aria-selected', String(front));
    tab.tabIndex = front ? 0 : -1;
  });
}

function connectTabs(pages) {
  pages.forEach(({tab}, index) => {
    tab.addEventListener('click', () => showPage(pages, index));
    tab.addEventListener('keydown', (event) => {
      const step = {ArrowRight: 1, ArrowLeft: -1}[event.key];
      if (!step) return;
      const next = (index + step + pages.length) % pages.length;
      showPage(pages, next);
      pages[next].tab.focus();
      event.preventDefault();
    });
  });
  showPage(pages, 0);
}

// The stop box of a failure: modal, titled "Spulino", the message with a final ".", and OK. Failures
// that come while it is open wait their turn.
function createFailureBox(root) {
  const client = document.createElement('div');
  client.className = 'message-client';
  const icon = document.createElement('span');
  icon.className = 'stop-sign';
  icon.setAttribute('role', 'img');
  icon.setAttribute('aria-label', translate('WebPage', 'Stopp'));
  const message = document.createElement('p');
  message.id = 'MessageText';
  const ok = document.createElement('button');
  ok.type = 'button';
  ok.id = 'MessageOK';
  ok.textContent = 'OK';
  const buttons = document.createElement('div');
  buttons.className = 'message-buttons';
  buttons.append(ok);
  client.append(icon, message, buttons);
  const {dialog} = buildDialog('MessageBox', TITLE, client);
  dialog.setAttribute('role', 'alertdialog');
  root.append(dialog);
  const waiting = [];
  const next = () => {
    if (dialog.open || waiting.length === 0) return;
    message.textContent = `${waiting.shift()}.`;
    dialog.showModal();
    ok.focus();
  };
  ok.addEventListener('click', () => dialog.close());
  dialog.addEventListener('close', next);
  return (text) => {
    waiting.push(text);
    next();
  };
}

// The about box: built at the first "Info", then only shown and hidden; modeless, one instance.
function createAboutBox(root, form) {
  let box = null;
  return () => {
    if (box === null) {
      const client = buildFace(form, 'dialog-client');
      const controls = buildControls(client, form);
      const {dialog, bar} = buildDialog(form.name, translate(form.name, form.caption), client);
      const close = document.createElement('button');
      close.type = 'button';
      close.className = 'close';
      close.setAttribute('aria-label', translate('WebPage', 'Schließen'));
      close.textContent = '×';
      bar.append(close);
      const ok = controls.get(form.tabOrder[0]).element;
      for (const button of [ok, close]) button.addEventListener('click', () => dialog.close());
      dialog.addEventListener('keydown', (event) => {
        if (event.key === 'Escape') dialog.close();
      });
      root.append(dialog);
      box = {dialog, ok};
    }
    box.dialog.show();
    box.ok.focus();
  };
}

// The core loads while the window is built; the window needs only the forms, which the assembled page
// carries inline (assemble.py).
const corePromise = import('./spulino-core.mjs').then((core) => core.default());
const forms = JSON.parse(document.getElementById('forms').textContent);
const translations = JSON.parse(document.getElementById('translations').textContent);
const language = chooseLanguage(location.search, navigator.languages, Object.keys(translations));
useLanguage(language, translations);
dressDocument(language, translate(forms.mainWindow.name, forms.mainWindow.title));
fitToScreen(forms.mainWindow.width);
const ui = buildWindow(document.body, forms);
ui.window.inert = true;  // shown at once, but takes input only once the core answers
connectTabs(ui.pages);
const hints = createHints(document.body);
hints.watch(ui.controls);

// The other pages once the first is on the screen.
await new Promise((painted) => requestAnimationFrame(() => setTimeout(painted)));
for (let index = 1; index < ui.pages.length; ++index) hints.watch(ui.buildPage(index));
const reportFailure = createFailureBox(document.body);
const showAbout = createAboutBox(document.body, forms.about);
ui.menuItems.get('ShowAbout').addEventListener('click', showAbout);
ui.menuItems.get('ShowHelp').addEventListener('click', () => {
  open(`help/${translate('HelpWindow', 'spulino.html')}`, 'SpulinoHelp');
});
// Alt and a menu item's access key chooses it, as on the desktop.
addEventListener('keydown', (event) => {
  if (!event.altKey || event.ctrlKey || event.metaKey) return;
  const item = [...ui.menuItems.values()].find((entry) => entry.dataset.accessKey === event.key.toLowerCase());
  if (!item) return;
  event.preventDefault();
  item.click();
});

// Read once, after the first paint: the first use of Intl costs a cold page some 20 ms.
const separator = decimalSeparator();
const edits = [...ui.controls.values()].filter(({row}) => row.kind === 'Edit').map(({element}) => element);
const core = connectCore(await corePromise);
filterDecimalKeys(core, edits, separator);
for (const {form} of ui.pages) connectHandlers(core, form, forms, ui.controls, hints, separator, reportFailure);
ui.window.inert = false;
document.documentElement.dataset.ready = 'true';  // tests and measurements wait for this

if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js');
