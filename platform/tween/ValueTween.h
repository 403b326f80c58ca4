#pragma once

#include "platform/tween/Interpolate.h"
#include "platform/tween/Tween.h"

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace varnholm::tween {

/// Moves one value from where it stands when the tween starts (or from SetFrom) to an end value.
template <class T>
class ValueTween final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    ValueTween(Getter get, Setter set, T end, Seconds duration)
        : get_(std::move(get)), set_(std::move(set)), end_(std::move(end)), duration_(duration) {}

    /// Starts from `from` instead of the value at the start.
    ValueTween& SetFrom(T from) {
        from_ = std::move(from);
        return *this;
    }

protected:
    Seconds LoopDuration() const override { return duration_; }

    void Begin() override {
        if (!from_ && get_) {
            from_ = get_();
        }
    }

    void Advance(Seconds, Seconds to, bool) override {
        const double t = duration_.count() <= 0 ? 1.0 : to / duration_;
        if (set_) {
            const Setter set = set_;
            set(Interpolate(from_.value_or(end_), end_, t));
        }
    }

    void ReleaseTargets() override {
        get_ = nullptr;
        set_ = nullptr;
    }

private:
    Getter get_;
    Setter set_;
    T end_;
    Seconds duration_;
    std::optional<T> from_;
};

/// A tween of a value read by `get` and written by `set`, to `end` over `duration`.
template <class T>
std::shared_ptr<ValueTween<T>> To(std::function<T()> get, std::function<void(const T&)> set, T end, Seconds duration) {
    return std::make_shared<ValueTween<T>>(std::move(get), std::move(set), std::move(end), duration);
}

}  // namespace varnholm::tween
