#pragma once

#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"

#include <limits>
#include <memory>

namespace varnholm {

/// The minus/plus quantity selector: its value between two bounds and the streams of each step.
class NumberSelectorModel {
public:
    /// Starts again at `initialValue`; earlier subscribers of the streams hear nothing more.
    void Init(int initialValue, int minValue, int maxValue) {
        minimum_ = minValue;
        maximum_ = maxValue;
        current_ = std::make_shared<rx::ReactiveProperty<int>>(initialValue);
        decrease_ = std::make_shared<rx::Subject<int>>();
        increase_ = std::make_shared<rx::Subject<int>>();
    }

    int Minimum() const { return minimum_; }
    int Maximum() const { return maximum_; }
    int Value() const { return Current().Value(); }
    bool MoreThanMinimum() const { return Value() > minimum_; }
    bool LessThanMaximum() const { return Value() < maximum_; }

    /// The minus button: one down unless at the minimum.
    void Decrease() {
        if (MoreThanMinimum()) {
            Current().SetValue(Value() - 1);
            decrease_->OnNext(Value());
        }
    }

    /// The plus button: one up unless at the maximum.
    void Increase() {
        if (LessThanMaximum()) {
            Current().SetValue(Value() + 1);
            increase_->OnNext(Value());
        }
    }

    void Clear() { Current().SetValue(minimum_); }
    void ResetCurrentNumber() { Current().SetValue(0); }

    const rx::ReactiveProperty<int>& CurrentNumber() const { return Current(); }
    rx::Observable<int> DecreaseStream() const { return Streams().first->AsObservable(); }
    rx::Observable<int> IncreaseStream() const { return Streams().second->AsObservable(); }

private:
    rx::ReactiveProperty<int>& Current() const {
        if (!current_) {
            current_ = std::make_shared<rx::ReactiveProperty<int>>(minimum_);
        }
        return *current_;
    }
    std::pair<rx::Subject<int>*, rx::Subject<int>*> Streams() const {
        if (!decrease_) {
            decrease_ = std::make_shared<rx::Subject<int>>();
            increase_ = std::make_shared<rx::Subject<int>>();
        }
        return {decrease_.get(), increase_.get()};
    }

    int minimum_ = 1;
    int maximum_ = std::numeric_limits<int>::max();
    mutable std::shared_ptr<rx::ReactiveProperty<int>> current_;
    mutable std::shared_ptr<rx::Subject<int>> decrease_;
    mutable std::shared_ptr<rx::Subject<int>> increase_;
};

}  // namespace varnholm
