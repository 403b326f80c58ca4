#pragma once

#include <QStringList>

namespace varnholm::bench {

/// The measurements that run in a process of their own, one per call of the benchmark with
/// `--probe NAME`; each prints "KEY VALUE" lines on standard output and returns the exit code.
class Probes {
public:
    /// Runs the probe named first in `arguments`, with the rest as its options.
    static int Run(const QStringList& arguments);
};

}  // namespace varnholm::bench
