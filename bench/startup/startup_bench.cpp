// Time from process start to the first paint of the main window, and peak
// memory, for the real program and for an empty Qt window built the same way.

#include <benchmark/benchmark.h>

#include <string>

#include "child_start.h"

namespace {

struct Variant {
  const char* name;
  const char* probe;
};

const Variant kBareWindow{"bare_window", BARE_WINDOW_PROBE};
#ifdef QUENLOR_PROBE
const Variant kQuenlor{"quenlor", QUENLOR_PROBE};
#endif

// Both measures are means over the iterations of a run.
void addCounters(benchmark::State& state, const std::string& prefix, double seconds, double peakRssMb) {
  state.counters[prefix + "time_ms"] = benchmark::Counter(seconds * 1000.0, benchmark::Counter::kAvgIterations);
  state.counters[prefix + "peak_rss_mb"] = benchmark::Counter(peakRssMb, benchmark::Counter::kAvgIterations);
}

void BM_StartupToFirstPaint(benchmark::State& state, Variant variant) {
  double seconds = 0, peakRssMb = 0;
  for (auto _ : state) {
    const StartupSample sample = startAndWaitForFirstPaint(variant.probe);
    if (!sample.ok) {
      state.SkipWithError(sample.error.c_str());
      return;
    }
    state.SetIterationTime(sample.seconds);
    seconds += sample.seconds;
    peakRssMb += sample.peakRssMb;
  }
  addCounters(state, "", seconds, peakRssMb);
}

#ifdef QUENLOR_PROBE
// Alternates the two programs so that drift of the machine hits both alike.
void BM_StartupQuenlorAgainstBareWindow(benchmark::State& state) {
  double bareSeconds = 0, bareRss = 0, quenlorSeconds = 0, quenlorRss = 0;
  for (auto _ : state) {
    const StartupSample bare = startAndWaitForFirstPaint(kBareWindow.probe);
    const StartupSample quenlor = startAndWaitForFirstPaint(kQuenlor.probe);
    if (!bare.ok || !quenlor.ok) {
      state.SkipWithError((bare.ok ? quenlor.error : bare.error).c_str());
      return;
    }
    state.SetIterationTime(bare.seconds + quenlor.seconds);
    bareSeconds += bare.seconds;
    bareRss += bare.peakRssMb;
    quenlorSeconds += quenlor.seconds;
    quenlorRss += quenlor.peakRssMb;
  }
  addCounters(state, "bare_", bareSeconds, bareRss);
  addCounters(state, "quenlor_", quenlorSeconds, quenlorRss);
  if (bareSeconds > 0) state.counters["time_ratio"] = quenlorSeconds / bareSeconds;
  state.counters["extra_rss_mb"] =
      benchmark::Counter(quenlorRss - bareRss, benchmark::Counter::kAvgIterations);
}
#endif

}  // namespace

BENCHMARK_CAPTURE(BM_StartupToFirstPaint, bare_window, kBareWindow)->UseManualTime()->Unit(benchmark::kMillisecond);
#ifdef QUENLOR_PROBE
BENCHMARK_CAPTURE(BM_StartupToFirstPaint, quenlor, kQuenlor)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupQuenlorAgainstBareWindow)->UseManualTime()->Unit(benchmark::kMillisecond);
#endif

BENCHMARK_MAIN();
