/*
 * Keeps a vector and sends each kind of change out on a stream of its own. A mutator changes the
 * vector first and announces afterwards, so a handler that reads Items() sees the new content
 * already. Where the size changes, the count follows the event. Add runs through Insert, Remove
 * through RemoveAt and Clear through Reset, which keeps the order of announcements in one place
 * for each kind.
 */
#pragma once

#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"

#include <cstddef>
#include <vector>

namespace varnholm::rx {

template <class T>
struct CollectionAddEvent {
    std::size_t index;
    T value;
};

template <class T>
struct CollectionRemoveEvent {
    // The place the element had before it was taken out; its successor, if there was one, has this
    // index by the time handlers run.
    std::size_t index;
    T value;
};

template <class T>
struct CollectionReplaceEvent {
    std::size_t index;
    T oldValue;
    T newValue;
};

template <class T>
struct CollectionMoveEvent {
    std::size_t oldIndex;
    std::size_t newIndex;
    T value;
};

/// A list that announces each change: add, remove, replace, move and reset, and its count.
template <class T>
class ReactiveCollection {
public:
    ReactiveCollection() = default;
    explicit ReactiveCollection(std::vector<T> items) : items_(std::move(items)) {}

    // A live reference, not a snapshot: a loop over it must not change the collection, since
    // inserting or erasing can invalidate its iterators.
    const std::vector<T>& Items() const { return items_; }
    std::size_t Count() const { return items_.size(); }
    const T& operator[](std::size_t index) const { return items_.at(index); }

    void Add(T value) { Insert(items_.size(), std::move(value)); }

    // The caller must keep `index` between 0 and Count(); Count() itself appends.
    void Insert(std::size_t index, T value) {
        items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), value);
        added_.OnNext({index, std::move(value)});
        count_.OnNext(items_.size());
    }

    void RemoveAt(std::size_t index) {
        // Copied before the erase so that the event can carry it; at() throws on a bad index
        // before anything has changed.
        T value = items_.at(index);
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
        removed_.OnNext({index, std::move(value)});
        count_.OnNext(items_.size());
    }

    /// Removes the first element equal to `value`; false when there is none.
    bool Remove(const T& value) {
        for (std::size_t i = 0; i < items_.size(); ++i) {
            if (items_[i] == value) {
                RemoveAt(i);
                return true;
            }
        }
        return false;
    }

    // Announces even when the old and new values are equal, and sends no count because the size
    // stays the same.
    void Replace(std::size_t index, T value) {
        T old = std::exchange(items_.at(index), value);
        replaced_.OnNext({index, std::move(old), std::move(value)});
    }

    // `newIndex` is the final position, counted after the element has been taken out, so it must
    // be below Count(). In [a, b, c], Move(0, 2) first leaves [b, c] and then gives [b, c, a].
    void Move(std::size_t oldIndex, std::size_t newIndex) {
        T value = items_.at(oldIndex);
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(oldIndex));
        items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(newIndex), value);
        moved_.OnNext({oldIndex, newIndex, std::move(value)});
    }

    /// Replaces the whole content with one announcement.
    void Reset(std::vector<T> items = {}) {
        const std::size_t before = items_.size();
        items_ = std::move(items);
        reset_.OnNext(Unit{});
        // Swapping three items for three others announces the reset but no count.
        if (before != items_.size()) {
            count_.OnNext(items_.size());
        }
    }

    void Clear() { Reset({}); }

    Observable<CollectionAddEvent<T>> ObserveAdd() const { return added_.AsObservable(); }
    Observable<CollectionRemoveEvent<T>> ObserveRemove() const { return removed_.AsObservable(); }
    Observable<CollectionReplaceEvent<T>> ObserveReplace() const { return replaced_.AsObservable(); }
    Observable<CollectionMoveEvent<T>> ObserveMove() const { return moved_.AsObservable(); }
    Observable<Unit> ObserveReset() const { return reset_.AsObservable(); }
    Observable<std::size_t> ObserveCountChanged() const { return count_.AsObservable(); }

private:
    std::vector<T> items_;
    Subject<CollectionAddEvent<T>> added_;
    Subject<CollectionRemoveEvent<T>> removed_;
    Subject<CollectionReplaceEvent<T>> replaced_;
    Subject<CollectionMoveEvent<T>> moved_;
    Subject<Unit> reset_;
    Subject<std::size_t> count_;
};

}  // namespace varnholm::rx
