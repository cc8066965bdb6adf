// SPDX-License-Identifier: GPL-3.0-or-later
// The web page's module through its two entries, spulino_answer for cwrap and answer():
//   node test_core_module.mjs PATH/spulino-core.mjs
import assert from 'node:assert/strict';
import test from 'node:test';

import { loadCore } from './core_driver.mjs';

const core = await loadCore(process.argv[2]);
const viaCwrap = core.cwrap('spulino_answer', 'string', ['string']);

// The iron-powder page's worked example: T50 in material 2, 10 µH.
const WORKED = JSON.stringify({
  handler: 'ComboBox1Change',
  selection: { ComboBox2: 7, ComboBox1: 2 },
  text: { Edit1: '10', Edit3: '7000', Edit2: '20' },
});

test('both entries answer alike, with UTF-8 both ways', () => {
  const cases = [
    [JSON.stringify({ handler: 'DecimalCommaFilter', decimalSeparator: 'ü', key: '.' }), { key: 'ü' }],
    [JSON.stringify({ handler: 'ReadEditValue', text: '5 µH' }),
     { value: null, failure: { kind: 'conversion', message: "'5 µH' ist kein gültiger Gleitkommawert" } }],
    ['[1]', { error: 'a request must be a JSON object' }],
  ];
  for (const [request, expected] of cases) {
    assert.deepEqual(JSON.parse(core.answer(request)), expected, request);
    assert.equal(viaCwrap(request), core.answer(request), request);
  }
  const worked = JSON.parse(core.answer(WORKED));
  assert.equal(worked.failure, null);
  assert.deepEqual(worked.assignments.slice(0, 3),
                   [['Label9', 'Caption', '12.70'], ['Label12', 'Caption', '7.70'], ['Label15', 'Caption', '4.83']]);
});

test('a pasted text of megabytes is answered, and the module goes on answering rightly', () => {
  const before = core.answer(WORKED);
  // Only the first 63 characters are read: "7" and blanks.
  assert.equal(core.answer(JSON.stringify({ handler: 'ReadEditValue', text: '7' + ' '.repeat(4_000_000) })),
               core.answer(JSON.stringify({ handler: 'ReadEditValue', text: '7' })));
  // The failure quotes the whole text: the answer is as long as the request.
  const text = 'ü'.repeat(3_000_000);
  const failed = JSON.parse(core.answer(JSON.stringify({ handler: 'ReadEditValue', text })));
  assert.equal(failed.failure.message, `'${text}' ist kein gültiger Gleitkommawert`);
  assert.equal(core.answer(WORKED), before);
});
