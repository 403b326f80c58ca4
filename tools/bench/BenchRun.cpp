/*
 * Launches the benchmark program again as a child process for each probe, collects the figures it
 * prints and reports them against fixed limits. Measure picks the figures, RunProbe runs one child
 * and parses its output, and the helpers between them form medians and ratios. Each probe run also
 * leaves behind the departures body that the child fetched, which ParseMs uses as its yardstick,
 * so a parse has to follow a probe that read one. Failed probes add up in failures_, which decides
 * the exit code.
 */
#include "tools/bench/BenchRun.h"

#include "tools/bench/ProcessStats.h"
#include "tools/sandbox/Sandbox.h"

#include <QElapsedTimer>
#include <QProcess>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <memory>
#include <mutex>
#include <vector>

namespace varnholm::bench {
namespace {

constexpr int kFlights = 2000;
/// Launches of each kind for the start and memory figures.
constexpr int kStartRuns = 5;
/// Probe runs, each followed by the parse, for the figures over the parse.
constexpr int kParseRatioRuns = 5;
const std::string kDepartures = "airports/qev/departures/utc";

}  // namespace

BenchRun::BenchRun(QString program, sandbox::Sandbox& backend) : program_(std::move(program)), backend_(backend) {}

BenchRun::ProbeResult BenchRun::RunProbe(const QStringList& arguments, int flights) {
    backend_.SetFlightCount(flights);
    // The departures body the app last read, for the parse baseline.
    auto captured = std::make_shared<std::pair<std::mutex, std::string>>();
    backend_.ClearInjections();
    // The hook returns the body unchanged and is used only to keep a copy. A later request
    // overwrites the earlier one, so the last body remains.
    backend_.Inject({.method = "GET", .path = kDepartures, .damage = [captured](const std::string& body) {
                         const std::lock_guard lock(captured->first);
                         captured->second = body;
                         return body;
                     }});
    ProbeResult result;
    QProcess process;
    // Errors of the child go straight to this process's error output, which leaves its standard
    // output to the figures.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    QByteArray output;
    QObject::connect(&process, &QProcess::readyReadStandardOutput, [&] {
        output += process.readAllStandardOutput();
        // The whole output so far is searched, not just the new piece, because the line can arrive
        // split in two. Only the first match sets the time.
        if (!result.readyMs && output.contains("ready\n")) {
            result.readyMs = double(timer.nsecsElapsed()) / 1e6;
        }
    });
    // Started before the launch, so that the ready time includes creating the process and loading
    // the program.
    timer.start();
    process.start(program_, QStringList{QStringLiteral("--probe")} + arguments +
                                QStringList{QStringLiteral("--settings"), backend_.SettingsPath()});
    process.waitForFinished(10 * 60 * 1000);
    output += process.readAllStandardOutput();
    for (const QByteArray& line : output.split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        // A figure is a key and a number parted by one space: "p99 12.345" is stored as 12.345
        // under p99. The "ready" line has one part and is passed over.
        if (parts.size() == 2) {
            result.values[QString::fromLatin1(parts[0])] = parts[1].toDouble();
        }
    }
    result.ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (!result.ok) {
        std::fprintf(stderr, "varnholm-bench: probe %s failed (exit %d)\n", qPrintable(arguments.join(' ')),
                     process.exitCode());
    }
    const std::lock_guard lock(captured->first);
    // A probe that fetched no departures leaves the body of an earlier run in place.
    if (!captured->second.empty()) {
        lastDeparturesBody_ = QString::fromStdString(captured->second);
    }
    // Removes the copying hook, so that it does not stay in the sandbox after this run.
    backend_.ClearInjections();
    return result;
}

double BenchRun::MedianOf(int runs, const QStringList& arguments, const QString& key) {
    std::vector<double> values;
    for (int run = 0; run < runs; ++run) {
        const ProbeResult result = RunProbe(arguments, kFlights);
        // One failed run gives up the whole figure: it counts as a single failure and returns 0
        // without starting the remaining runs.
        if (!result.ok) {
            ++failures_;
            return 0;
        }
        if (result.values.count(key)) {
            values.push_back(result.values.at(key));
        }
    }
    return ProcessStats::Median(values);
}

double BenchRun::RatioToParse(const QString& probe, const QString& key) {
    std::vector<double> values;
    std::vector<double> parses;
    for (int run = 0; run < kParseRatioRuns; ++run) {
        const ProbeResult result = RunProbe({probe}, kFlights);
        if (!result.ok) {
            ++failures_;
            return 0;
        }
        if (result.values.count(key)) {
            values.push_back(result.values.at(key));
        }
        // Parses right after the probe, so this timing uses the body that the same run has just
        // fetched.
        parses.push_back(ParseMs());
    }
    const double parse = ProcessStats::Median(parses);
    // Medians of 12 ms for the probe and 8 ms for the parse give 1.5. Without a usable parse time
    // the result is 0 instead of a division by zero.
    return parse > 0 ? ProcessStats::Median(values) / parse : 0;
}

double BenchRun::ParseMs() const {
    const std::string body = lastDeparturesBody_.toStdString();
    std::vector<double> times;
    for (int run = 0; run < 9; ++run) {
        // Processor time of this thread, so that time spent on other processes does not count.
        const double start = ProcessStats::ThreadCpuMs();
        // The last argument turns exceptions off: a malformed or empty body comes back as
        // discarded, and the function then returns 0.
        const auto parsed = nlohmann::ordered_json::parse(body, nullptr, false);
        times.push_back(ProcessStats::ThreadCpuMs() - start);
        if (parsed.is_discarded()) {
            return 0;
        }
    }
    return ProcessStats::Median(times);
}

void BenchRun::Report(const QString& name, double value, double limit) {
    // A value equal to the limit still holds. Going over it only marks the printed line and does
    // not touch failures_, so the exit code stays the same.
    const bool holds = value <= limit;
    std::printf("%s %.2f (limit %g)%s\n", qPrintable(name), value, limit, holds ? "" : "  over the limit");
    std::fflush(stdout);
}

int BenchRun::Measure(const QStringList& only) {
    const auto wanted = [&only](const char* name) { return only.isEmpty() || only.contains(QLatin1String(name)); };
    const auto ratio = [](double value, double baseline) { return baseline > 0 ? value / baseline : 0.0; };
    // Both figures come from the same launches, so asking for either one runs them all, and only
    // the wanted ones are reported.
    if (wanted("start") || wanted("memory")) {
        std::vector<double> bareReady, appReady, bareRss, appRss;
        const auto sample = [this](const QString& probe, std::vector<double>& ready, std::vector<double>& rss) {
            const ProbeResult result = RunProbe({probe}, kFlights);
            // A failed launch adds to neither list, so the medians rest on the launches that
            // worked.
            if (!result.ok) {
                ++failures_;
                return;
            }
            if (result.readyMs) {
                ready.push_back(*result.readyMs);
            }
            if (result.values.count(QStringLiteral("rss"))) {
                rss.push_back(result.values.at(QStringLiteral("rss")));
            }
        };
        // The two launches take turns, so that a change in the machine's load falls on both.
        for (int run = 0; run < kStartRuns; ++run) {
            sample(QStringLiteral("start-bare"), bareReady, bareRss);
            sample(QStringLiteral("start-app"), appReady, appRss);
        }
        const double bare = ProcessStats::Median(bareReady);
        const double app = ProcessStats::Median(appReady);
        const double bareMemory = ProcessStats::Median(bareRss);
        const double appMemory = ProcessStats::Median(appRss);
        if (wanted("start")) {
            Report(QStringLiteral("start"), ratio(app, bare), 2.5);
        }
        if (wanted("memory")) {
            Report(QStringLiteral("memory"), ratio(appMemory, bareMemory), 2);
        }
    }
    if (wanted("scroll") || wanted("scroll-growth")) {
        const auto appAt = [this](int flights) {
            const ProbeResult result = RunProbe({QStringLiteral("scroll-app")}, flights);
            failures_ += result.ok ? 0 : 1;
            return result.values.count("p99") ? result.values.at("p99") : 0.0;
        };
        const double app = appAt(kFlights);
        if (wanted("scroll")) {
            // The flight count keeps its default here, as the baseline takes its number of rows
            // from the argument and not from the sandbox.
            const ProbeResult stock =
                RunProbe({QStringLiteral("scroll-baseline"), QStringLiteral("--rows"), QString::number(kFlights)});
            Report(QStringLiteral("scroll"), ratio(app, stock.values.count("p99") ? stock.values.at("p99") : 0), 1.5);
        }
        if (wanted("scroll-growth")) {
            // A hundred times as many flights may slow the slowest frames by a fifth at most: 10
            // ms with 200 flights allows 12 ms with 20000.
            Report(QStringLiteral("scroll-growth"), ratio(appAt(20000), appAt(200)), 1.2);
        }
    }
    if (wanted("refresh")) {
        Report(QStringLiteral("refresh"), RatioToParse(QStringLiteral("refresh"), QStringLiteral("refresh-ms")), 3);
    }
    if (wanted("keystroke")) {
        Report(QStringLiteral("keystroke"), RatioToParse(QStringLiteral("keystroke"), QStringLiteral("keystroke-ms")),
               1);
    }
    if (wanted("idle-frames")) {
        // A plain count of frames, not a ratio. With a limit of 0, a single frame drawn while idle
        // is over it.
        Report(QStringLiteral("idle-frames"), MedianOf(1, {QStringLiteral("idle")}, QStringLiteral("frames")), 0);
    }
    if (wanted("memory-growth")) {
        const ProbeResult result = RunProbe({QStringLiteral("memory-growth")}, kFlights);
        failures_ += result.ok ? 0 : 1;
        const double before = result.values.count("rss50") ? result.values.at("rss50") : 0;
        const double after = result.values.count("rss500") ? result.values.at("rss500") : 0;
        Report(QStringLiteral("memory-growth"), ratio(after, before), 1.05);
    }
    // A probe that failed can still print 0, which is within every limit, so the exit code is what
    // tells a missing figure from a good one.
    return failures_ == 0 ? 0 : 1;
}

}  // namespace varnholm::bench
