// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation core alone: every recalculation on its worked example and
// on a failing input, and the two numeric rules each page step uses.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "bench/WorkedExamples.h"
#include "numeric/EditValue.h"
#include "numeric/ExactConversion.h"
#include "numeric/Extended.h"
#include "numeric/Failure.h"
#include "numeric/FormatFixed.h"
#include "pages/Handlers.h"

namespace spulino::bench {
namespace {

void RegisterRecalculations() {
  for (const PageInput& input : PageInputs()) {
    const pages::Handler* handler = pages::FindHandler(input.handler);
    if (handler == nullptr) std::abort();
    const std::string name = "Recalculation/" + std::string(input.handler) + "/" + std::string(input.label);
    benchmark::RegisterBenchmark(name.c_str(), [handler, &input](benchmark::State& state) {
      const pages::HandlerInputs inputs{input.selections, input.texts, {input.separator}};
      for (auto _ : state) benchmark::DoNotOptimize(handler->recalculate(inputs));
    });
  }
}

struct EditText {
  const char* name;
  std::string_view text;
  char32_t separator;
};

void RegisterReadEditValue() {
  static constexpr EditText kTexts[] = {
      {"ReadEditValue/7000", "7000", U'.'},
      {"ReadEditValue/0,4", "0,4", U','},
      {"ReadEditValue/failing", "abc", U'.'},
  };
  for (const EditText& edit : kTexts) {
    benchmark::RegisterBenchmark(edit.name, [&edit](benchmark::State& state) {
      for (auto _ : state) {
        benchmark::DoNotOptimize(numeric::ReadEditValue(edit.text, {edit.separator}));
      }
    });
  }
}

struct FormatCase {
  const char* name;
  numeric::Extended value;
  int width;
  int decimals;
};

void RegisterFormatFixed() {
  using numeric::literals::operator""_x;
  static constexpr FormatCase kCases[] = {
      {"FormatFixed/45.2,5,1", 45.1602938433813528_x, 5, 1},
      {"FormatFixed/0.54,4,2", 0.5419178401_x, 4, 2},
      {"FormatFixed/1e-12,4,18", 1e-12_x, 4, 18},
  };
  for (const FormatCase& c : kCases) {
    benchmark::RegisterBenchmark(c.name, [&c](benchmark::State& state) {
      for (auto _ : state) benchmark::DoNotOptimize(numeric::FormatFixed(c.value, c.width, c.decimals));
    });
  }
}

}  // namespace
}  // namespace spulino::bench

int main(int argc, char** argv) {
  spulino::bench::RegisterRecalculations();
  spulino::bench::RegisterReadEditValue();
  spulino::bench::RegisterFormatFixed();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
