// SPDX-License-Identifier: GPL-3.0-or-later
// Turns the forms JSON (written by tools/formjson from forms/) into elements: one element per control
// row, its id the control's name, placed at the row's pixels in the form or in the group or panel that
// holds it, and dressed as the row says, its texts translated in the form's context (i18n.mjs).
// Nothing here knows a page; the tables do.

import {translate} from './i18n.mjs';

// The designer's fonts, by face: the style sheet names the shipped look-alikes.
const FAMILIES = {
  System: 'var(--sans)',
  'MS Sans Serif': 'var(--sans)',
  Arial: 'var(--sans)',
  Symbol: 'var(--symbol)',
};

const CONTAINERS = new Set(['Group', 'Panel']);

export function setFont(element, font) {
  if (!font) return;
  element.style.fontFamily = FAMILIES[font.face];
  element.style.fontSize = `${font.size}px`;
  element.style.fontWeight = font.bold ? 'bold' : 'normal';
}

function place(element, x, y, width, height) {
  element.style.cssText = `left:${x}px;top:${y}px;width:${width}px;height:${height}px`;
}

function makeList(row) {
  const list = document.createElement('select');
  for (const item of row.items) list.add(new Option(item));
  list.selectedIndex = -1;  // the user has picked nothing yet
  return list;
}

function makeEdit(row) {
  const edit = document.createElement('input');
  edit.type = 'text';
  edit.value = row.caption;  // the text an edit starts with, most of them none
  edit.autocomplete = 'off';
  edit.spellcheck = false;
  return edit;
}

function makeGroup(row, caption, face) {
  const group = document.createElement('div');
  const title = document.createElement('span');
  title.className = 'caption';
  title.textContent = caption;
  // The caption covers the frame's top line, as on the desktop.
  title.style.backgroundColor = row.background ?? face;
  group.append(title);
  return group;
}

function makePicture(row) {
  const picture = document.createElement('img');
  picture.src = row.caption;
  picture.alt = '';
  picture.draggable = false;
  return picture;
}

function makeButton(caption) {
  const button = document.createElement('button');
  button.type = 'button';
  const glyph = document.createElement('span');
  glyph.className = 'ok-glyph';
  glyph.setAttribute('aria-hidden', 'true');
  button.append(glyph, caption);
  return button;
}

// The plot's picture is drawn by plot.mjs; to assistive technology it is one image with a label.
function makePlot() {
  const plot = document.createElement('div');
  plot.setAttribute('role', 'img');
  return plot;
}

function makeLabel(caption) {
  const label = document.createElement('div');
  label.textContent = caption;
  return label;
}

function make(row, context, face) {
  const caption = translate(context, row.caption);
  switch (row.kind) {
    case 'List': return makeList(row);
    case 'Edit': return makeEdit(row);
    case 'Group': return makeGroup(row, caption, face);
    case 'Panel': return document.createElement('div');
    case 'Picture': return makePicture(row);
    case 'Button': return makeButton(caption);
    case 'Plot': return makePlot();
    default: return makeLabel(caption);
  }
}

function dress(element, row, context) {
  element.id = row.name;
  element.classList.add('control', row.kind.toLowerCase());
  if (row.kind === 'Swatch') element.classList.add('label');  // a label that shows a colour
  place(element, row.x, row.y, row.width, row.height);
  if (row.background) element.style.backgroundColor = row.background;
  if (row.color) element.style.color = row.color;
  setFont(element, row.font);
  element.style.textAlign = row.align;
  if (row.wordWrap) element.classList.add('wrap');
  // A plain caption grows to its text, as the designer's auto-sized labels do.
  if (row.kind === 'Label' && row.align === 'left' && !row.wordWrap && !row.background) {
    element.classList.add('fit');
    element.style.minWidth = `${row.width}px`;
  }
  if (row.speech) element.setAttribute('aria-label', translate(context, row.speech));
}

// The controls of one form, found by name: {element, row, context, hint} for each, context the form's
// name (in which the texts its recalculation writes are translated) and hint the row's, translated.
export function buildControls(host, form) {
  const controls = new Map();
  // Containers first, so that every other row finds the group that holds it.
  for (const containers of [true, false]) {
    for (const row of form.controls) {
      if (CONTAINERS.has(row.kind) !== containers) continue;
      const parent = row.parent === null ? host : controls.get(row.parent)?.element;
      if (!parent) throw new Error(`${row.name}: no group or panel ${row.parent}`);
      const element = make(row, form.name, form.background);
      dress(element, row, form.name);
      parent.append(element);
      controls.set(row.name, {element, row, context: form.name, hint: translate(form.name, row.hint)});
    }
  }
  form.tabOrder.forEach((name, index) => { controls.get(name).element.tabIndex = index + 1; });
  return controls;
}

// A form's face at its designed size, in the form's font: a notebook page or a dialog's client area.
export function buildFace(form, className) {
  const face = document.createElement('div');
  face.className = className;
  face.style.width = `${form.width}px`;
  face.style.height = `${form.height}px`;
  face.style.backgroundColor = form.background;
  setFont(face, form.font);
  return face;
}

// A caption with an access key, "&Info" → "Info" with the I underlined; returns the key, lower case.
export function setAccessCaption(element, caption) {
  const at = caption.indexOf('&');
  if (at < 0 || at + 1 >= caption.length) {
    element.textContent = caption;
    return '';
  }
  const key = document.createElement('u');
  key.textContent = caption[at + 1];
  element.replaceChildren(caption.slice(0, at), key, caption.slice(at + 2));
  return caption[at + 1].toLowerCase();
}

// A dialog in the look of the desktop's: a title bar and the client area.
export function buildDialog(id, title, client) {
  const dialog = document.createElement('dialog');
  dialog.id = id;
  dialog.className = 'window-dialog scaled';
  const bar = document.createElement('div');
  bar.className = 'titlebar';
  const heading = document.createElement('span');
  heading.className = 'title';
  heading.textContent = title;
  bar.append(heading);
  dialog.setAttribute('aria-label', title);
  dialog.append(bar, client);
  return {dialog, bar};
}

// The main window: the menu and the notebook with one tab per page form, each page's face empty until
// buildPage(index) builds its controls into it (page 1 at once, for the first paint; the others next).
export function buildWindow(root, forms) {
  const main = forms.mainWindow;
  const window = document.createElement('div');
  window.id = main.name;
  window.className = 'window scaled';
  window.style.width = `${main.width}px`;
  setFont(window, main.font);

  const menu = document.createElement('div');
  menu.id = main.menuName;
  menu.className = 'menu';
  menu.setAttribute('role', 'menubar');
  const menuItems = new Map();
  for (const item of main.menu) {
    const entry = document.createElement('button');
    entry.type = 'button';
    entry.id = item.name;
    entry.setAttribute('role', 'menuitem');
    const key = setAccessCaption(entry, translate(main.name, item.caption));
    if (key) {
      entry.dataset.accessKey = key;
      entry.setAttribute('aria-keyshortcuts', `Alt+${key.toUpperCase()}`);
    }
    menu.append(entry);
    menuItems.set(item.command, entry);
  }

  const client = document.createElement('div');
  client.className = 'client';
  client.style.height = `${main.height}px`;
  const book = main.notebook;
  const notebook = document.createElement('div');
  notebook.id = book.name;
  notebook.className = 'notebook';
  place(notebook, book.x, book.y, book.width, book.height);
  const tabs = document.createElement('div');
  tabs.className = 'tabs';
  tabs.setAttribute('role', 'tablist');
  setFont(tabs, book.tabFont);
  notebook.append(tabs);

  const controls = new Map();
  const pages = forms.pages.map((form) => {
    const tab = document.createElement('button');
    tab.type = 'button';
    tab.id = `${form.name}Tab`;
    tab.className = 'tab';
    tab.setAttribute('role', 'tab');
    tab.setAttribute('aria-controls', form.name);
    tab.textContent = translate(form.name, form.caption);
    const page = buildFace(form, 'page');
    page.id = form.name;
    page.setAttribute('role', 'tabpanel');
    page.setAttribute('aria-labelledby', tab.id);
    tabs.append(tab);
    notebook.append(page);
    return {form, tab, page, controls: null};
  });
  // The page's controls, built the first time; they join the window's controls.
  const buildPage = (index) => {
    const entry = pages[index];
    if (entry.controls === null) {
      entry.controls = buildControls(entry.page, entry.form);
      for (const [name, control] of entry.controls) controls.set(name, control);
    }
    return entry.controls;
  };
  buildPage(0);

  client.append(notebook);
  window.append(menu, client);
  root.append(window);
  return {window, menuItems, pages, controls, buildPage};
}
