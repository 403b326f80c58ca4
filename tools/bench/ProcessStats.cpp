/*
 * Reads memory and CPU time from Linux and reduces lists of samples to one figure; it keeps no
 * state, so the calls need no order.
 */
#include "tools/bench/ProcessStats.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <fstream>
#include <string>

namespace varnholm::bench {

long ProcessStats::ResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            long kib = 0;
            status >> kib;
            return kib;
        }
        // Drops the rest of the line, so that the next read gets a field name and not a value.
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

double ProcessStats::ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
}

double ProcessStats::Percentile(std::vector<double> samples, double percent) {
    if (samples.empty()) {
        return 0;
    }
    std::sort(samples.begin(), samples.end());
    // For 10 samples and 95 percent the rank is ceil(9.5) = 10, the last one; the median of 4
    // samples is the 2nd, not a mean. The clamp lifts rank 0, from 0 percent, to 1.
    const auto rank = std::size_t(std::ceil(percent / 100.0 * double(samples.size())));
    return samples[std::clamp<std::size_t>(rank, 1, samples.size()) - 1];
}

double ProcessStats::Median(std::vector<double> samples) {
    return Percentile(std::move(samples), 50);
}

}  // namespace varnholm::bench
