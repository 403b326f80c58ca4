#pragma once

#include "platform/rx/Subject.h"

#include <functional>
#include <optional>
#include <vector>

namespace varnholm {

/// The values of one picker wheel and which of them is selected. The wheel's control reports the
/// index under its centre line; this decides whether that is a new selection and announces it.
template <class T>
class WheelSelection {
public:
    /// Tells whether a value can be selected at all (a string wheel's blank rows cannot).
    using SelectableTest = std::function<bool(const T& value)>;

    explicit WheelSelection(SelectableTest selectable = {}) : selectable_(std::move(selectable)) {}

    /// New values; the selection is not announced until the wheel shows one of them.
    void SetValues(std::vector<T> values, bool loop) {
        values_ = std::move(values);
        loop_ = loop;
    }

    const std::vector<T>& Values() const { return values_; }
    bool Loops() const { return loop_; }
    const T& CurrentValue() const { return current_; }

    /// Where a value sits among the values; 0 when it is not among them.
    std::size_t IndexOf(const T& value) const {
        for (std::size_t i = 0; i < values_.size(); ++i) {
            if (values_[i] == value) {
                return i;
            }
        }
        return 0;
    }

    /// The value shown at a cell index; cells of a looping wheel repeat the values.
    const T& ValueAt(std::size_t index) const { return values_[index % values_.size()]; }

    /// The cell under the centre line was chosen by scrolling. A wheel without values selects nothing.
    void TakeSelected(std::size_t index) { Take(index, false); }

    /// The value the wheel first shows counts as selected, even when it equals the starting value,
    /// so that a caller that combines wheels never misses one that the user leaves untouched.
    void TakeInitial(std::size_t index) { Take(index, true); }

    /// Every selected value, in order.
    rx::Observable<T> SelectedValueAsObservable() const { return selected_.AsObservable(); }

private:
    void Take(std::size_t index, bool initial) {
        if (values_.empty()) {
            return;
        }
        const T value = ValueAt(index);
        if (selectable_ && !selectable_(value)) {
            return;
        }
        if (!initial && value == current_) {
            return;
        }
        current_ = value;
        selected_.OnNext(value);
    }

    SelectableTest selectable_;
    std::vector<T> values_;
    bool loop_ = false;
    T current_{};
    rx::Subject<T> selected_;
};

}  // namespace varnholm
