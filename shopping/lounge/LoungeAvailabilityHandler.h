#pragma once

#include "platform/rx/Disposable.h"
#include "platform/rx/Subject.h"

#include <memory>
#include <vector>

namespace varnholm::shopping {

class LoungeProductView;

/// The places left on the visit day chosen on the lounge panel: 0 until a day and a time are
/// chosen, and again whenever the panel starts loading a lounge. Every choice is announced, also
/// one that leaves the number as it was.
class AvailableSlots {
public:
    int Value() const { return value_; }
    void Set(int places) {
        value_ = places;
        changed_.OnNext(places);
    }
    rx::Observable<int> Changed() const { return changed_.AsObservable(); }

private:
    int value_ = 0;
    rx::Subject<int> changed_;
};

/// Caps the guests chosen over a lounge's product rows by the places left: the plus buttons work
/// only while the total is below them, and a day with no more places than guests chosen starts
/// the quantities again from 0.
class LoungeAvailabilityHandler {
public:
    /// Starts from the places of the day chosen now, so rows that arrive after the choice are capped by it.
    explicit LoungeAvailabilityHandler(std::shared_ptr<AvailableSlots> places);
    ~LoungeAvailabilityHandler();
    LoungeAvailabilityHandler(const LoungeAvailabilityHandler&) = delete;
    LoungeAvailabilityHandler& operator=(const LoungeAvailabilityHandler&) = delete;

    void UpdateAvailableSlots(int newAvailableSlots);
    /// Sums the rows' quantities and enables their plus buttons while places are left.
    void UpdateTotal();
    void ResetNumbers();
    void AddLoungeProductView(LoungeProductView* productView);
    void ClearLoungeProducts();
    bool CanAddMoreGuests() const { return total_ < availableSlots_; }

    int Total() const { return total_; }
    int AvailablePlaces() const { return availableSlots_; }

private:
    std::shared_ptr<AvailableSlots> slots_;
    std::vector<LoungeProductView*> rows_;
    int total_ = 0;
    int availableSlots_ = 0;
    rx::Disposable slotsSubscription_;
    rx::CompositeDisposable rowTaps_;
};

}  // namespace varnholm::shopping
