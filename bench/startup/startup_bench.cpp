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

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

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

// A start that could not be measured fails the whole run, so that CTest sees
// it; a missing X server only leaves its cases out.
bool anyStartFailed = false;

void failStart(benchmark::State& state, const std::string& error) {
    anyStartFailed = true;
    state.SkipWithError(error.c_str());
}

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
        failStart(state, windowWatch()->failure());
        return false;
    }
    return true;
}

StartupSample startOnce(const Variant& variant, const std::string& platform) {
    if (platform == "xcb") return startAndWaitForShownWindow(variant.program, *windowWatch(), variant.drawsText);
    return startAndWaitForFirstPaint(variant.probe);
}

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t half = values.size() / 2;
    return values.size() % 2 == 1 ? values[half] : (values[half - 1] + values[half]) / 2;
}

// The samples of a run's iterations. Its counters are their medians: on a
// loaded machine one start held up by another process moves a mean far.
struct Samples {
    std::vector<double> milliseconds, viewableMilliseconds, peakRssMb;

    void add(const StartupSample& sample) {
        milliseconds.push_back(sample.seconds * 1000.0);
        viewableMilliseconds.push_back(sample.viewableSeconds * 1000.0);
        peakRssMb.push_back(sample.peakRssMb);
    }
    void report(benchmark::State& state, const std::string& prefix, const std::string& platform) const {
        state.counters[prefix + "time_ms"] = median(milliseconds);
        if (platform == "xcb") state.counters[prefix + "viewable_ms"] = median(viewableMilliseconds);
        state.counters[prefix + "peak_rss_mb"] = median(peakRssMb);
    }
};

void BM_StartupToShownWindow(benchmark::State& state, Variant variant) {
    const std::string platform = platformOf(state);
    if (!platformUsable(state, platform)) return;
    state.SetLabel(platform);
    Samples samples;
    for (auto _ : state) {
        const StartupSample sample = startOnce(variant, platform);
        if (!sample.ok) {
            failStart(state, sample.error);
            return;
        }
        state.SetIterationTime(sample.seconds);
        samples.add(sample);
    }
    samples.report(state, "", platform);
}

// Alternates the two programs so that drift of the machine hits both alike.
void BM_StartupQuenlorAgainst(benchmark::State& state, Variant reference) {
    const std::string platform = platformOf(state);
    if (!platformUsable(state, platform)) return;
    state.SetLabel(platform);
    Samples base, quenlor;
    std::vector<double> ratios, extraRssMb;
    for (auto _ : state) {
        const StartupSample first = startOnce(reference, platform);
        const StartupSample second = startOnce(kQuenlor, platform);
        if (!first.ok || !second.ok) {
            failStart(state, first.ok ? second.error : first.error);
            return;
        }
        state.SetIterationTime(first.seconds + second.seconds);
        base.add(first);
        quenlor.add(second);
        // Each pair ran side by side, under the same load.
        ratios.push_back(second.seconds / first.seconds);
        extraRssMb.push_back(second.peakRssMb - first.peakRssMb);
    }
    base.report(state, "reference_", platform);
    quenlor.report(state, "quenlor_", platform);
    state.counters["time_ratio"] = median(ratios);
    state.counters["extra_rss_mb"] = median(extraRssMb);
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
    return anyStartFailed ? 1 : 0;
}
