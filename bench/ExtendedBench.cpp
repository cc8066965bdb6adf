// SPDX-License-Identifier: GPL-3.0-or-later
// Each operation of the software extended type beside the same operation on
// long double (the x87 on x86-64), over a pool of operands with full 64-bit
// significands near 1, both signs, as the pages' formulas see them.

#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <random>

#include "numeric/SoftwareExtended.h"

namespace spulino::bench {
namespace {

using numeric::SoftwareExtended;

constexpr std::size_t kPoolSize = 256;

template <typename Number>
struct Pool {
  std::array<Number, kPoolSize> a, b;
};

// The same quotients of small integers in both types: n / d with n and d
// below 2^20 and random signs for a and b, positive for square roots.
template <typename Number>
Pool<Number> MakePool(bool positive) {
  std::mt19937_64 random(2024);
  Pool<Number> pool;
  for (std::size_t i = 0; i < kPoolSize; ++i) {
    for (Number* target : {&pool.a[i], &pool.b[i]}) {
      const auto numerator = static_cast<std::int64_t>(random() % (1 << 20)) + 1;
      const auto denominator = static_cast<std::int64_t>(random() % (1 << 20)) + 1;
      const bool negative = !positive && random() % 2 == 0;
      *target = Number(negative ? -numerator : numerator) / Number(denominator);
    }
  }
  return pool;
}

template <typename Number, typename Operation>
void RunOperation(benchmark::State& state, bool positive, Operation operation) {
  const Pool<Number> pool = MakePool<Number>(positive);
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(operation(pool.a[i], pool.b[i]));
    i = (i + 1) % kPoolSize;
  }
}

template <typename Number>
void Add(benchmark::State& state) {
  RunOperation<Number>(state, false, [](Number a, Number b) { return a + b; });
}
template <typename Number>
void Subtract(benchmark::State& state) {
  RunOperation<Number>(state, false, [](Number a, Number b) { return a - b; });
}
template <typename Number>
void Multiply(benchmark::State& state) {
  RunOperation<Number>(state, false, [](Number a, Number b) { return a * b; });
}
template <typename Number>
void Divide(benchmark::State& state) {
  RunOperation<Number>(state, false, [](Number a, Number b) { return a / b; });
}

SoftwareExtended SquareRootOf(SoftwareExtended x) { return Sqrt(x); }
long double SquareRootOf(long double x) { return __builtin_sqrtl(x); }

template <typename Number>
void SquareRoot(benchmark::State& state) {
  RunOperation<Number>(state, true, [](Number a, Number) { return SquareRootOf(a); });
}

// A chain of dependent operations, as a formula runs them: latency, not
// throughput.
template <typename Number>
void Formula(benchmark::State& state) {
  const Pool<Number> pool = MakePool<Number>(true);
  std::size_t i = 0;
  for (auto _ : state) {
    const Number x = pool.a[i], y = pool.b[i];
    benchmark::DoNotOptimize(SquareRootOf((x * y + x) / (y + x * 3)));
    i = (i + 1) % kPoolSize;
  }
}

BENCHMARK_TEMPLATE(Add, SoftwareExtended)->Name("Extended/Add/software");
BENCHMARK_TEMPLATE(Add, long double)->Name("Extended/Add/long double");
BENCHMARK_TEMPLATE(Subtract, SoftwareExtended)->Name("Extended/Subtract/software");
BENCHMARK_TEMPLATE(Subtract, long double)->Name("Extended/Subtract/long double");
BENCHMARK_TEMPLATE(Multiply, SoftwareExtended)->Name("Extended/Multiply/software");
BENCHMARK_TEMPLATE(Multiply, long double)->Name("Extended/Multiply/long double");
BENCHMARK_TEMPLATE(Divide, SoftwareExtended)->Name("Extended/Divide/software");
BENCHMARK_TEMPLATE(Divide, long double)->Name("Extended/Divide/long double");
BENCHMARK_TEMPLATE(SquareRoot, SoftwareExtended)->Name("Extended/SquareRoot/software");
BENCHMARK_TEMPLATE(SquareRoot, long double)->Name("Extended/SquareRoot/long double");
BENCHMARK_TEMPLATE(Formula, SoftwareExtended)->Name("Extended/Formula sqrt((xy+x)/(y+3x))/software");
BENCHMARK_TEMPLATE(Formula, long double)->Name("Extended/Formula sqrt((xy+x)/(y+3x))/long double");

}  // namespace
}  // namespace spulino::bench

BENCHMARK_MAIN();
