#pragma once

#include <vector>

namespace varnholm::bench {

/// What the benchmark reads of its own process.
class ProcessStats {
public:
    /// Resident memory now, in KiB.
    static long ResidentKiB();
    /// CPU time the calling thread has used, in milliseconds.
    static double ThreadCpuMs();
    /// The value below which `percent` of the samples lie (nearest rank); 0 for no samples.
    static double Percentile(std::vector<double> samples, double percent);
    /// The middle sample; 0 for no samples.
    static double Median(std::vector<double> samples);
};

}  // namespace varnholm::bench
