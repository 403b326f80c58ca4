#pragma once

#include <QString>
#include <QStringList>

#include <map>
#include <optional>

namespace varnholm::sandbox {
class Sandbox;
}

namespace varnholm::bench {

/// One run of the benchmark: starts each probe in a fresh process of its own against one sandbox,
/// and prints one line per figure, `NAME VALUE (limit LIMIT)`, each a ratio to a baseline measured
/// in the same run.
class BenchRun {
public:
    BenchRun(QString program, sandbox::Sandbox& backend);

    /// Measures every figure, or only those named; the exit code is 0 when all were measured.
    int Measure(const QStringList& only);

private:
    struct ProbeResult {
        std::map<QString, double> values;
        /// Milliseconds from the process start to its "ready" line, when it printed one.
        std::optional<double> readyMs;
        bool ok = false;
    };

    ProbeResult RunProbe(const QStringList& arguments, int flights = 0);
    double MedianOf(int runs, const QStringList& arguments, const QString& key);
    /// The probe's figure over the parse of the departures body that it read, each the median of
    /// runs that take turns, so that a change in the machine's load falls on both.
    double RatioToParse(const QString& probe, const QString& key);
    double ParseMs() const;
    void Report(const QString& name, double value, double limit);

    QString program_;
    sandbox::Sandbox& backend_;
    QString lastDeparturesBody_;
    int failures_ = 0;
};

}  // namespace varnholm::bench
