#include "platform/tween/Sequence.h"

#include <algorithm>
#include <cmath>

namespace varnholm::tween {

Seconds Sequence::Child::End() const {
    const Seconds total = tween->Duration(true);
    return start + (std::isinf(total.count()) ? tween->Duration(false) : total);
}

Sequence::Sequence() {
    SetEase(QEasingCurve::Linear);
}

Sequence& Sequence::Append(std::shared_ptr<Tween> tween) {
    return Insert(length_, std::move(tween));
}

Sequence& Sequence::Join(std::shared_ptr<Tween> tween) {
    return Insert(lastStart_, std::move(tween));
}

Sequence& Sequence::Insert(Seconds time, std::shared_ptr<Tween> tween) {
    if (!tween) {
        return *this;
    }
    tween->inSequence_ = true;
    Child child{std::max(time, Seconds(0)), std::move(tween)};
    length_ = std::max(length_, child.End());
    lastStart_ = child.start;
    // Children stay ordered by start, in the order they were placed among equals.
    const auto at = std::upper_bound(children_.begin(), children_.end(), child.start,
                                     [](Seconds start, const Child& other) { return start < other.start; });
    children_.insert(at, std::move(child));
    return *this;
}

Sequence& Sequence::AppendInterval(Seconds interval) {
    length_ += std::max(interval, Seconds(0));
    return *this;
}

Sequence& Sequence::PrependInterval(Seconds interval) {
    const Seconds shift = std::max(interval, Seconds(0));
    for (Child& child : children_) {
        child.start += shift;
    }
    for (Callback& callback : callbacks_) {
        callback.time += shift;
    }
    length_ += shift;
    lastStart_ += shift;
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> action) {
    return InsertCallback(length_, std::move(action));
}

Sequence& Sequence::InsertCallback(Seconds time, std::function<void()> action) {
    Callback callback{std::max(time, Seconds(0)), std::make_shared<const std::function<void()>>(std::move(action))};
    length_ = std::max(length_, callback.time);
    const auto at = std::upper_bound(callbacks_.begin(), callbacks_.end(), callback.time,
                                     [](Seconds t, const Callback& other) { return t < other.time; });
    callbacks_.insert(at, std::move(callback));
    return *this;
}

void Sequence::Rewind() {
    for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
        if (child->tween->started_) {
            child->tween->Goto(Seconds(0));
        }
    }
}

void Sequence::Advance(Seconds from, Seconds to, bool restarted) {
    // Copies: a callback may end this sequence, and the lists must not move under the loop.
    const std::shared_ptr<Tween> self = weak_from_this().lock();
    const std::vector<Child> children = children_;
    const std::vector<Callback> callbacks = callbacks_;
    if (restarted) {
        Rewind();
        from = Seconds(0);
    }
    if (to >= from) {
        for (const Child& child : children) {
            if (!IsActive()) {
                return;
            }
            if (child.start <= to && child.End() >= from) {
                child.tween->Goto(to - child.start);
            }
        }
        for (const Callback& callback : callbacks) {
            const bool crossed = from <= callback.time && callback.time < to;
            const bool atEnd = callback.time == to && to == length_;
            if (IsActive() && (crossed || atEnd) && *callback.action) {
                (*callback.action)();
            }
        }
        return;
    }
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (IsActive() && child->tween->started_ && child->start <= from) {
            child->tween->Goto(std::max(to - child->start, Seconds(0)));
        }
    }
}

void Sequence::ReleaseTargets() {
    // The length stays, so that Duration and Elapsed still answer.
    children_.clear();
    callbacks_.clear();
}

std::shared_ptr<Sequence> MakeSequence() {
    return std::make_shared<Sequence>();
}

}  // namespace varnholm::tween
