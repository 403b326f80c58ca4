#pragma once

#include "platform/tween/Tween.h"

#include <functional>
#include <memory>
#include <vector>

namespace varnholm::tween {

/// Tweens and callbacks placed on one time line and played as one tween. A sequence is linear
/// unless eased; an endless tween inside it counts as one loop.
class Sequence final : public Tween {
public:
    Sequence();

    /// Places `tween` after everything so far.
    Sequence& Append(std::shared_ptr<Tween> tween);
    /// Places `tween` to start with the one appended or inserted last.
    Sequence& Join(std::shared_ptr<Tween> tween);
    /// Places `tween` at `time` from the start.
    Sequence& Insert(Seconds time, std::shared_ptr<Tween> tween);
    /// Moves the end of the sequence `interval` further.
    Sequence& AppendInterval(Seconds interval);
    /// Moves everything placed so far `interval` later.
    Sequence& PrependInterval(Seconds interval);
    /// Runs `action` when the time line reaches its end so far.
    Sequence& AppendCallback(std::function<void()> action);
    /// Runs `action` when the time line reaches `time`.
    Sequence& InsertCallback(Seconds time, std::function<void()> action);

protected:
    Seconds LoopDuration() const override { return length_; }
    void Advance(Seconds from, Seconds to, bool restarted) override;
    void ReleaseTargets() override;

private:
    struct Child {
        Seconds start;
        std::shared_ptr<Tween> tween;
        Seconds End() const;
    };
    struct Callback {
        Seconds time;
        std::shared_ptr<const std::function<void()>> action;
    };

    void Rewind();

    std::vector<Child> children_;
    std::vector<Callback> callbacks_;
    Seconds length_{0};
    Seconds lastStart_{0};
};

/// An empty sequence to fill.
std::shared_ptr<Sequence> MakeSequence();

}  // namespace varnholm::tween
