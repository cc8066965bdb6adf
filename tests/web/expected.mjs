// SPDX-License-Identifier: GPL-3.0-or-later
// What the browser tests expect the page to show: each page's worked example as a user enters it and
// the digits the desktop window shows for it (tests/ui/WindowTest.cpp), and how to read them off.

import assert from 'node:assert/strict';

// What a control shows: a label's text, an edit's text, colours as the forms JSON writes them.
export function state(page, name) {
  return page.locator(`#${name}`).evaluate((element) => {
    const hex = (css) => `#${css.match(/\d+/g).slice(0, 3).map((n) => Number(n).toString(16).padStart(2, '0')).join('')}`;
    return {
      text: element.tagName === 'INPUT' ? element.value : element.textContent,
      background: hex(getComputedStyle(element).backgroundColor),
      enabled: !element.disabled,
      hint: element.getAttribute('aria-description') ?? '',
    };
  });
}

export async function check(page, forms, expected) {
  for (const [name, aspect, value] of expected) {
    const shown = await state(page, name);
    const want = aspect === 'background' ? forms.colors[value] : value;
    assert.equal(shown[aspect], want, `${name} ${aspect}`);
  }
}

export const shows = (name, text) => [name, 'text', text];
export const painted = (name, color) => [name, 'background', color];
export const enabled = (name, on) => [name, 'enabled', on];
export const hinted = (name, hint) => [name, 'hint', hint];

// Each page's worked example, typed with "." for the decimal key: the page takes it as ",".
export const FLOWS = [
  {page: 0, inputs: [['ComboBox2', 'T50'], ['ComboBox1', '2'], ['Edit1', '10.0'], ['Edit3', '7000'], ['Edit2', '20']],
    checks: [shows('Edit1', '10,0'), shows('Label9', '12.70'), shows('Label12', '7.70'), shows('Label15', '4.83'),
      shows('Label2', ' 4.90'), shows('Label33', ''), painted('Label33', 'clSilver'), hinted('Label33', ''),
      enabled('Edit1', true), shows('Label36', '45.2'), shows('Label29', '0.54'), shows('Label21', ' 66'),
      shows('Label24', ' 440'), shows('Label38', '  2.0'), shows('Label40', '  86'), painted('Label27', 'clRed'),
      painted('Label32', 'clRed'), shows('Label6', '1...30')]},
  {page: 1, inputs: [['ComboBox5', 'FT37'], ['ComboBox6', '43'], ['Edit17', '100.0'], ['Edit18', '1000'], ['Edit19', '10']],
    checks: [shows('Edit17', '100,0'), shows('Label111', '0,01...1'), shows('Label112', '1...50'),
      shows('Label113', '30...600'), shows('Label118', '9.50'), shows('Label119', '4.75'), shows('Label120', '3.18'),
      shows('Label121', '420.00'), shows('Label122', ''), painted('Label122', 'clSilver'), enabled('Edit17', true),
      shows('Label123', '15.4'), shows('Label136', '0.97'), shows('Label135', ' 17'), shows('Label141', ' 628'),
      shows('Label147', ' 42.0'), shows('Label148', ' 264')]},
  {page: 2, inputs: [['ComboBox3', 'R10'], ['ComboBox4', 'N30'], ['Edit11', '100'], ['Edit12', '1000'], ['Edit13', '10.0']],
    checks: [shows('Edit13', '10,0'), shows('Label77', '11.00'), shows('Label78', '5.05'), shows('Label79', '4.95'),
      shows('Label65', '1760'), shows('Label67', 'B64290-K38-X830'), painted('Label67', 'clBlue'),
      shows('Label154', 'Breitbandübertrager'), shows('Label155', 'keine f-Angabe'), shows('Label66', '7.5'),
      shows('Label80', '2.10'), shows('Label81', ' 12'), shows('Label92', ' 628'), shows('Label98', '176.0'),
      shows('Label100', '1106'), enabled('Edit11', true)]},
  {page: 3, inputs: [['Edit4', '10'], ['Edit5', '4.0'], ['Edit6', '10'], ['Edit7', '20']],
    checks: [shows('Edit5', '4,0'), shows('Label43', '40.00'), shows('Label49', ' 16'), shows('Label50', '16.00')]},
  {page: 4, inputs: [['Edit8', '10'], ['Edit9', '10'], ['Edit10', '20'], ['Edit14', '0.4'], ['Edit15', '10'], ['Edit16', '20']],
    checks: [shows('Label57', '  0.4'), shows('Edit14', '0,4'), shows('Label104', ' 10.0')]},
  {page: 5, inputs: [['ComboBox7', 'FT240'], ['ComboBox8', '43'], ['Edit20', '11'], ['Edit21', '7.1']],
    checks: [shows('Edit21', '7,1'), shows('Edit23', '1000'), shows('Label165', ' 324.7'), shows('Label166', ' 228.0'),
      shows('Label167', ' 1683.1'), shows('Label168', ' 2397.1'), shows('Label169', ' 2929.0'),
      shows('Label170', '  53.73'), shows('Label171', 'wirksam von 1.43 bis 1800.00 MHz')]},
];
