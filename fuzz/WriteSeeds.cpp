// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the fuzzer's seed corpus: the worked examples and failing inputs of
// every page, one file each, into the folder given.
//   recalculation_fuzz_seeds build/fuzz/seeds

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/WorkedExamples.h"
#include "fuzz/FuzzInput.h"
#include "numeric/ExactConversion.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  // A figure from the iron-powder example, as one of its labels shows it.
  using spulino::numeric::literals::operator""_x;
  constexpr spulino::numeric::Extended kShownValue = 45.1602938433813528_x;
  for (const spulino::bench::PageInput& page : spulino::bench::PageInputs()) {
    const std::string bytes = spulino::fuzz::Encode(kShownValue, 5, 1, page.handler, page.selections, page.texts);
    std::ofstream(folder / (std::string(page.handler) + "-" + std::string(page.label)), std::ios::binary) << bytes;
  }
  return 0;
}
