// Time from process start to the first paint of the main window, and peak
// memory, for the real program and for an empty Qt window built the same way.
//
// Each is measured on two Qt platforms. "xcb" draws on an X server, as the
// program runs for its users; CTest gives the run its own Xvfb. "offscreen"
// needs no display and leaves out connecting to one and mapping the window.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "child_start.h"

namespace {

struct Variant {
    const char* name;
    const char* probe;
};

const Variant kBareWindow{"bare_window", BARE_WINDOW_PROBE};
const Variant kTextWindow{"bare_window_with_text", TEXT_WINDOW_PROBE};
const Variant kQuenlor{"quenlor", QUENLOR_PROBE};

const char* const kPlatforms[] = {"xcb", "offscreen"};

// The platform is the benchmark's argument: an index into kPlatforms.
std::string platformOf(const benchmark::State& state) { return kPlatforms[state.range(0)]; }

bool platformUsable(benchmark::State& state, const std::string& platform) {
    if (platform == "xcb" && std::getenv("DISPLAY") == nullptr) {
        state.SkipWithError("xcb needs an X server: run under scripts/with_xvfb.sh");
        return false;
    }
    return true;
}

// Both measures are means over the iterations of a run.
void addCounters(benchmark::State& state, const std::string& prefix, double seconds, double peakRssMb) {
    state.counters[prefix + "time_ms"] = benchmark::Counter(seconds * 1000.0, benchmark::Counter::kAvgIterations);
    state.counters[prefix + "peak_rss_mb"] = benchmark::Counter(peakRssMb, benchmark::Counter::kAvgIterations);
}

void BM_StartupToFirstPaint(benchmark::State& state, Variant variant) {
    const std::string platform = platformOf(state);
    if (!platformUsable(state, platform)) return;
    state.SetLabel(platform);
    double seconds = 0, peakRssMb = 0;
    for (auto _ : state) {
        const StartupSample sample = startAndWaitForFirstPaint(variant.probe, platform);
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

// Alternates the two programs so that drift of the machine hits both alike.
void BM_StartupQuenlorAgainst(benchmark::State& state, Variant reference) {
    const std::string platform = platformOf(state);
    if (!platformUsable(state, platform)) return;
    state.SetLabel(platform);
    double referenceSeconds = 0, referenceRss = 0, quenlorSeconds = 0, quenlorRss = 0;
    for (auto _ : state) {
        const StartupSample base = startAndWaitForFirstPaint(reference.probe, platform);
        const StartupSample quenlor = startAndWaitForFirstPaint(kQuenlor.probe, platform);
        if (!base.ok || !quenlor.ok) {
            state.SkipWithError((base.ok ? quenlor.error : base.error).c_str());
            return;
        }
        state.SetIterationTime(base.seconds + quenlor.seconds);
        referenceSeconds += base.seconds;
        referenceRss += base.peakRssMb;
        quenlorSeconds += quenlor.seconds;
        quenlorRss += quenlor.peakRssMb;
    }
    addCounters(state, "reference_", referenceSeconds, referenceRss);
    addCounters(state, "quenlor_", quenlorSeconds, quenlorRss);
    if (referenceSeconds > 0) state.counters["time_ratio"] = quenlorSeconds / referenceSeconds;
    state.counters["extra_rss_mb"] = benchmark::Counter(quenlorRss - referenceRss, benchmark::Counter::kAvgIterations);
}

void onEachPlatform(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgName("platform")->DenseRange(0, static_cast<int>(std::size(kPlatforms)) - 1);
    benchmark->UseManualTime()->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK_CAPTURE(BM_StartupToFirstPaint, bare_window, kBareWindow)->Apply(onEachPlatform);
BENCHMARK_CAPTURE(BM_StartupToFirstPaint, bare_window_with_text, kTextWindow)->Apply(onEachPlatform);
BENCHMARK_CAPTURE(BM_StartupToFirstPaint, quenlor, kQuenlor)->Apply(onEachPlatform);
BENCHMARK_CAPTURE(BM_StartupQuenlorAgainst, bare_window, kBareWindow)->Apply(onEachPlatform);
BENCHMARK_CAPTURE(BM_StartupQuenlorAgainst, bare_window_with_text, kTextWindow)->Apply(onEachPlatform);

BENCHMARK_MAIN();
