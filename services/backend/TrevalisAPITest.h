#pragma once

#include "platform/rx/Disposable.h"
#include "platform/time/Clock.h"

#include <memory>

namespace varnholm {

class TrevalisAPI;

/// A developer's check of the backend client: five reads (click-and-collect stores, pre-order
/// stores, services, service categories, crisis news), each logged with the seconds it took.
class TrevalisAPITest {
public:
    TrevalisAPITest(std::shared_ptr<const TrevalisAPI> api, const Clock& clock);

    /// Sends the five reads; their results are dropped with this object.
    void Start();

    /// How many reads have ended, and how many of them gave no result.
    int Finished() const { return finished_; }
    int Failed() const { return failed_; }

private:
    template <class T>
    void Measure(const char* name, const T& observable);

    std::shared_ptr<const TrevalisAPI> api_;
    const Clock& clock_;
    rx::CompositeDisposable calls_;
    int finished_ = 0;
    int failed_ = 0;
};

}  // namespace varnholm
