// SPDX-License-Identifier: GPL-3.0-or-later
// The web page's module as a pagecalc driver, for comparing it with the native one:
//   node core_driver.mjs PATH/spulino-core.mjs < requests.jsonl
// Every line of standard input (split at "\n" only, as pagecalc splits) is answered with
// core.answer on a line of standard output, in order. The input is taken as UTF-8, which the
// browser's strings always are.
import { readFileSync, writeSync } from 'node:fs';
import { pathToFileURL } from 'node:url';

export async function loadCore(modulePath) {
  const moduleUrl = pathToFileURL(modulePath);
  const { default: createSpulinoCore } = await import(moduleUrl.href);
  // node has no fetch for file: URLs, so the module gets its .wasm handed over.
  return createSpulinoCore({ wasmBinary: readFileSync(new URL('spulino-core.wasm', moduleUrl)) });
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const core = await loadCore(process.argv[2]);
  const lines = new TextDecoder().decode(readFileSync(0)).split('\n');
  if (lines[lines.length - 1] === '') lines.pop();
  const answers = lines.map((line) => core.answer(line) + '\n').join('');
  const bytes = Buffer.from(answers, 'utf8');
  for (let written = 0; written < bytes.length;) written += writeSync(1, bytes, written);
}
