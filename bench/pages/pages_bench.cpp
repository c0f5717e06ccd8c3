// Each page's calculation through its real handler, on the real main window
// as the program starts it (offscreen): the worked example entered once, then
// Calculate clicked, or on the resistor page a band moved with the arrow keys,
// 100,000 times (--calculations=N for another count). The time is that of the
// click until its results are written; the resident memory is read before
// the first and after the last calculation.
// Targets: under 1 ms per calculation, under 1 MB growth.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QKeyEvent>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Unit1.h"
#include "startup.h"
#include "toolkit/TApplication.h"

namespace {

constexpr std::int64_t kDefaultCalculations = 100000;
// Pending paints and deferred deletes run between calculations, as the event loop would.
constexpr std::int64_t kCalculationsBetweenEvents = 1000;

std::int64_t residentBytes() {
    long pages = 0, resident = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return static_cast<std::int64_t>(resident) * sysconf(_SC_PAGESIZE);
}

// One page's calculation: the example entered once, one user action, and
// the result it writes. Two actions alternate where the result must change
// for a write to be seen; otherwise the result is emptied before each one.
struct Calculation {
    const char* name;
    QWidget* page;
    std::vector<std::pair<TEdit*, QString>> texts;
    std::vector<std::pair<TComboBox*, int>> entries;
    std::vector<std::function<void()>> actions;
    TEdit* result;
    std::vector<QString> expected;  // by action
};

void press(QWidget* widget, Qt::Key key) {
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &down);
    QApplication::sendEvent(widget, &up);
}

std::vector<std::function<void()>> clicking(TButton* button) {
    return {[button] { button->click(); }};
}

std::vector<Calculation> calculations() {
    Tvorlek* v = vorlek;
    return {
        {"sg3525",
         v->TabSheet1,
         {{v->Edit3, "10"}, {v->Edit1, "100"}, {v->Edit2, "1"}},
         {{v->ComboBox3, 1}, {v->ComboBox1, 0}, {v->ComboBox2, 1}},
         clicking(v->Button1),
         v->Edit4,
         {"146.4129"}},
        {"tl494",
         v->ts1,
         {{v->Edit16, "10"}, {v->Edit17, "1"}},
         {{v->cbb1, 1}, {v->cbb2, 1}},
         clicking(v->btn1),
         v->Edit18,
         {"110.0000"}},
        {"wire", v->TabSheet2, {{v->Edit6, "1"}, {v->Edit7, "2"}}, {}, clicking(v->Button5), v->Edit9, {"1.5708"}},
        {"power",
         v->TabSheet3,
         {{v->Edit10, "220"}, {v->Edit11, "1936"}},
         {},
         clicking(v->Button7),
         v->Edit12,
         {"25.00"}},
        // The multiplier band moves between 1k and 10k, so that every change writes anew.
        {"resistor",
         v->ts2,
         {},
         {{v->ComboBox4, 0}, {v->ComboBox5, 0}, {v->ComboBox6, 2}, {v->ComboBox7, 1}},
         {[v] { press(v->ComboBox6, Qt::Key_Down); }, [v] { press(v->ComboBox6, Qt::Key_Up); }},
         v->Edit25,
         {"10000 ±5%", "1000 ±5%"}},
        {"capacitor", v->ts3, {{v->Edit21, "104"}}, {}, clicking(v->btn5), v->Edit24, {"100000"}},
    };
}

void calculate(benchmark::State& state, const Calculation& calculation) {
    vorlek->pgcVorlek->setCurrentWidget(calculation.page);
    for (const auto& [field, text] : calculation.texts) field->setText(text);
    for (const auto& [list, entry] : calculation.entries) list->SetItemIndex(entry);
    QCoreApplication::processEvents();
    const std::int64_t rssBefore = residentBytes();
    std::size_t next = 0;
    double seconds = 0;
    for (auto _ : state) {
        const bool alternating = calculation.actions.size() > 1;
        if (!alternating) calculation.result->setText(QString());
        const auto start = std::chrono::steady_clock::now();
        calculation.actions[next]();
        const auto end = std::chrono::steady_clock::now();
        const double taken = std::chrono::duration<double>(end - start).count();
        state.SetIterationTime(taken);
        seconds += taken;
        if (calculation.result->text() != calculation.expected[next]) {
            state.SkipWithError(("the result reads \"" + calculation.result->text().toStdString() + "\"").c_str());
            break;
        }
        next = (next + 1) % calculation.actions.size();
        if (state.iterations() % kCalculationsBetweenEvents == 0) QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
    const std::int64_t rssAfter = residentBytes();
    constexpr double kKiB = 1024.0;
    constexpr double kMiB = kKiB * kKiB;
    state.counters["calculation_us"] = benchmark::Counter(seconds * 1e6, benchmark::Counter::kAvgIterations);
    state.counters["rss_start_mib"] = static_cast<double>(rssBefore) / kMiB;
    state.counters["rss_end_mib"] = static_cast<double>(rssAfter) / kMiB;
    state.counters["rss_growth_kib"] = static_cast<double>(rssAfter - rssBefore) / kKiB;
}

// Takes --calculations=N out of the arguments; the rest go to the benchmark library.
std::int64_t takeCalculations(int& argc, char** argv) {
    std::int64_t calculations = kDefaultCalculations;
    const char* flag = "--calculations=";
    int kept = 0;
    for (int at = 0; at < argc; ++at) {
        if (std::strncmp(argv[at], flag, std::strlen(flag)) == 0)
            calculations = std::stoll(argv[at] + std::strlen(flag));
        else argv[kept++] = argv[at];
    }
    argc = kept;
    return calculations;
}

}  // namespace

int main(int argc, char** argv) {
    const std::int64_t count = takeCalculations(argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return StartProgram([&] {
        vorlek->pgcVorlek->BuildAllPages();
        vorlek->show();
        QCoreApplication::processEvents();

        const std::vector<Calculation> all = calculations();
        for (const Calculation& calculation : all) {
            benchmark::RegisterBenchmark(calculation.name, calculate, calculation)
                ->Iterations(count)
                ->UseManualTime()
                ->Unit(benchmark::kMicrosecond);
        }
        benchmark::Initialize(&argc, argv);
        if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        return 0;
    });
}
