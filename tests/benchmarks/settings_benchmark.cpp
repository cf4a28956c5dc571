// A full Read and a full Apply of every row of the catalogue on the memory store.
#include "platform/memory_registry_store.h"
#include "tests/benchmarks/settings_workload.h"

#include <benchmark/benchmark.h>

namespace {

// The constructor has already applied every row once, so each iteration reads values that are
// present in the store.
void BM_ReadEveryRow(benchmark::State& state) {
    MemoryRegistryStore store;
    FakePlatform fakes;
    SettingsWorkload workload(store, fakes.files, fakes.folders, fakes.clock);
    for (auto _ : state)
        workload.Read();
}
BENCHMARK(BM_ReadEveryRow);

// Pausing the timer keeps the marking out of the measurement, so only Apply with its journal and
// final Read is timed. Any mark left after the loop flags the result as an error.
void BM_ApplyEveryRowMarked(benchmark::State& state) {
    MemoryRegistryStore store;
    FakePlatform fakes;
    SettingsWorkload workload(store, fakes.files, fakes.folders, fakes.clock);
    for (auto _ : state) {
        state.PauseTiming();
        workload.MarkEveryRow();
        state.ResumeTiming();
        workload.Apply();
    }
    if (workload.ChangeCount() != 0)
        state.SkipWithError("Apply left changes behind");
}
BENCHMARK(BM_ApplyEveryRowMarked);

// Has the same shape as the benchmark above but without the journal, so the gap between the two
// results is the journal's share.
void BM_ApplyEveryRowMarkedWithoutJournal(benchmark::State& state) {
    MemoryRegistryStore store;
    FakePlatform fakes;
    SettingsWorkload workload(store, fakes.files, fakes.folders, fakes.clock);
    for (auto _ : state) {
        state.PauseTiming();
        workload.MarkEveryRow();
        state.ResumeTiming();
        workload.ApplyWithoutJournal();
    }
    if (workload.ChangeCount() != 0)
        state.SkipWithError("Apply left changes behind");
}
BENCHMARK(BM_ApplyEveryRowMarkedWithoutJournal);

} // namespace

BENCHMARK_MAIN();
