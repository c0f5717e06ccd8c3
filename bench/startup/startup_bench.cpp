// Start-up time and peak memory of the real program against two Qt windows
// built the same way: an empty one, and one showing the main window's first
// texts in the same font.
//
// On "xcb" the time runs from starting the program as users do until the X
// server holds its main window viewable and covered by the program's own
// drawing, read back from the server: what a user sees, window manager or
// not (the caller's DISPLAY decides; CTest gives the run an Xvfb of its own).
// "offscreen" needs no display: there a probe build of each reports its first
// paint from inside, which leaves out connecting to a server and mapping.
//
// The font configuration is the caller's, FONTCONFIG_FILE included: the
// README says how to run it with a desktop's many fonts.

#include <benchmark/benchmark.h>
#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "child_start.h"
#include "window_watch.h"

namespace {

struct Variant {
    const char* program;  // as started on an X server
    const char* probe;    // its probe build, for the offscreen platform
    bool drawsText;
};

const Variant kBareWindow{BARE_WINDOW_PROBE, BARE_WINDOW_PROBE, false};
const Variant kTextWindow{TEXT_WINDOW_PROBE, TEXT_WINDOW_PROBE, true};
const Variant kQuenlor{QUENLOR_PROGRAM, QUENLOR_PROBE, true};

const char* const kPlatforms[] = {"xcb", "offscreen"};

// The platform is the benchmark's argument: an index into kPlatforms.
std::string platformOf(const benchmark::State& state) { return kPlatforms[state.range(0)]; }

// One connection for the whole run; made when the first xcb case needs it.
WindowWatch* windowWatch() {
    static const std::unique_ptr<WindowWatch> watch =
        std::getenv("DISPLAY") != nullptr ? std::make_unique<WindowWatch>() : nullptr;
    return watch.get();
}

bool platformUsable(benchmark::State& state, const std::string& platform) {
    if (platform != "xcb") return true;
    if (windowWatch() == nullptr) {
        state.SkipWithError("xcb needs an X server: run under scripts/with_xvfb.sh");
        return false;
    }
    if (!windowWatch()->failure().empty()) {
        state.SkipWithError(windowWatch()->failure().c_str());
        return false;
    }
    return true;
}

StartupSample startOnce(const Variant& variant, const std::string& platform) {
    if (platform == "xcb") return startAndWaitForShownWindow(variant.program, *windowWatch(), variant.drawsText);
    return startAndWaitForFirstPaint(variant.probe);
}

// Sums over the iterations of a run; the counters give their means.
struct Totals {
    double seconds = 0, viewableSeconds = 0, peakRssMb = 0;

    void add(const StartupSample& sample) {
        seconds += sample.seconds;
        viewableSeconds += sample.viewableSeconds;
        peakRssMb += sample.peakRssMb;
    }
    void report(benchmark::State& state, const std::string& prefix, const std::string& platform) const {
        const auto mean = benchmark::Counter::kAvgIterations;
        state.counters[prefix + "time_ms"] = benchmark::Counter(seconds * 1000.0, mean);
        if (platform == "xcb")
            state.counters[prefix + "viewable_ms"] = benchmark::Counter(viewableSeconds * 1000.0, mean);
        state.counters[prefix + "peak_rss_mb"] = benchmark::Counter(peakRssMb, mean);
    }
};

void BM_StartupToShownWindow(benchmark::State& state, Variant variant) {
    const std::string platform = platformOf(state);
    if (!platformUsable(state, platform)) return;
    state.SetLabel(platform);
    Totals totals;
    for (auto _ : state) {
        const StartupSample sample = startOnce(variant, platform);
        if (!sample.ok) {
            state.SkipWithError(sample.error.c_str());
            return;
        }
        state.SetIterationTime(sample.seconds);
        totals.add(sample);
    }
    totals.report(state, "", platform);
}

// Alternates the two programs so that drift of the machine hits both alike.
void BM_StartupQuenlorAgainst(benchmark::State& state, Variant reference) {
    const std::string platform = platformOf(state);
    if (!platformUsable(state, platform)) return;
    state.SetLabel(platform);
    Totals base, quenlor;
    for (auto _ : state) {
        const StartupSample first = startOnce(reference, platform);
        const StartupSample second = startOnce(kQuenlor, platform);
        if (!first.ok || !second.ok) {
            state.SkipWithError((first.ok ? second.error : first.error).c_str());
            return;
        }
        state.SetIterationTime(first.seconds + second.seconds);
        base.add(first);
        quenlor.add(second);
    }
    base.report(state, "reference_", platform);
    quenlor.report(state, "quenlor_", platform);
    if (base.seconds > 0) state.counters["time_ratio"] = quenlor.seconds / base.seconds;
    state.counters["extra_rss_mb"] =
        benchmark::Counter(quenlor.peakRssMb - base.peakRssMb, benchmark::Counter::kAvgIterations);
}

// How many fonts the programs find decides much of their start-up.
int installedFonts() {
    FcPattern* any = FcPatternCreate();
    FcObjectSet* fields = FcObjectSetBuild(FC_FILE, nullptr);
    FcFontSet* fonts = FcFontList(nullptr, any, fields);
    const int count = fonts != nullptr ? fonts->nfont : 0;
    if (fonts != nullptr) FcFontSetDestroy(fonts);
    FcObjectSetDestroy(fields);
    FcPatternDestroy(any);
    return count;
}

void onEachPlatform(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgName("platform")->DenseRange(0, static_cast<int>(std::size(kPlatforms)) - 1);
    benchmark->UseManualTime()->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK_CAPTURE(BM_StartupToShownWindow, bare_window, kBareWindow)->Apply(onEachPlatform);
BENCHMARK_CAPTURE(BM_StartupToShownWindow, bare_window_with_text, kTextWindow)->Apply(onEachPlatform);
BENCHMARK_CAPTURE(BM_StartupToShownWindow, quenlor, kQuenlor)->Apply(onEachPlatform);
BENCHMARK_CAPTURE(BM_StartupQuenlorAgainst, bare_window, kBareWindow)->Apply(onEachPlatform);
BENCHMARK_CAPTURE(BM_StartupQuenlorAgainst, bare_window_with_text, kTextWindow)->Apply(onEachPlatform);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::AddCustomContext("fonts", std::to_string(installedFonts()));
    const char* config = std::getenv("FONTCONFIG_FILE");
    benchmark::AddCustomContext("FONTCONFIG_FILE", config != nullptr ? config : "(unset)");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
