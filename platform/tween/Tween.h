#pragma once

#include <QEasingCurve>

#include <chrono>
#include <functional>
#include <memory>

namespace varnholm::tween {

using Seconds = std::chrono::duration<double>;

enum class LoopType {
    Restart,  ///< each loop starts again from the beginning
    Yoyo,     ///< every second loop runs backwards
};

class TweenManager;

namespace detail {
struct ManagerCore;
}

/// An animation over time: a single value (ValueTween, PathTween) or a Sequence of them. It is
/// built first, then played by a TweenManager, which steps it each frame. Main thread only.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    static constexpr int kInfinite = -1;

    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;
    virtual ~Tween();

    /// The curve applied to each loop's progress.
    Tween& SetEase(QEasingCurve curve);
    /// Plays `loops` times in all (kInfinite for ever).
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    /// Called each time the tween starts playing: when played and when resumed after a pause.
    Tween& OnPlay(std::function<void()> action);
    /// Called after every step that moved the tween.
    Tween& OnUpdate(std::function<void()> action);
    /// Called once the last loop has ended, or when the tween is finished at once; replaces any earlier one.
    Tween& OnComplete(std::function<void()> action);

    /// One loop's length, or all loops' (infinite for endless loops).
    Seconds Duration(bool includeLoops = true) const;
    /// Time played so far, across loops or within the current loop.
    Seconds Elapsed(bool includeLoops = true) const;
    /// Elapsed as a share of Duration, between 0 and 1.
    double ElapsedPercentage(bool includeLoops = true) const;
    int CompletedLoops() const;

    bool IsPlaying() const { return playing_; }
    bool IsComplete() const { return complete_; }
    /// False once killed or complete.
    bool IsActive() const { return !killed_ && !complete_; }

    void Pause();
    /// Resumes a paused tween of a manager.
    void Play();
    /// Finishes now: jumps to the end (of the current loop when endless) and runs the completion.
    void Complete();
    /// Stops where it stands, without the completion.
    void Kill();

    /// Moves to `position` (across loops) and shows that state; used by the manager and by sequences.
    void Goto(Seconds position);

protected:
    Tween() = default;

    virtual Seconds LoopDuration() const = 0;
    /// The first step: a value tween reads its start value here.
    virtual void Begin() {}
    /// Shows the eased time `to` within a loop, coming from `from`; `restarted` at the top of a new
    /// loop that starts over.
    virtual void Advance(Seconds from, Seconds to, bool restarted) = 0;
    /// Lets go of targets and parts once the tween can never move again, so that nothing it
    /// captured outlives it (a callback that holds its own tween included).
    virtual void ReleaseTargets() {}

private:
    friend struct detail::ManagerCore;
    friend class Sequence;
    friend class TweenManager;

    int LoopIndex(Seconds position) const;
    Seconds Eased(Seconds local, int loop) const;
    void Finish();
    void Detach();
    void Release();

    QEasingCurve ease_{QEasingCurve::OutQuad};
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    std::function<void()> onPlay_;
    std::function<void()> onUpdate_;
    std::function<void()> onComplete_;

    Seconds position_{0};
    bool started_ = false;
    bool playing_ = false;
    bool complete_ = false;
    bool killed_ = false;
    bool inSequence_ = false;
    std::chrono::milliseconds lastTick_{0};
    std::weak_ptr<detail::ManagerCore> manager_;
};

}  // namespace varnholm::tween
