#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace varnholm::rx {

/// Ends a subscription, timer or tween when disposed or destroyed. Move-only: every handle has
/// exactly one owner, and dropping it ends what it stands for.
class [[nodiscard]] Disposable {
public:
    Disposable() = default;
    explicit Disposable(std::function<void()> onDispose);
    Disposable(Disposable&& other) noexcept = default;
    Disposable& operator=(Disposable&& other) noexcept;
    Disposable(const Disposable&) = delete;
    Disposable& operator=(const Disposable&) = delete;
    ~Disposable();

    /// Runs the dispose action once; later calls do nothing. Safe from inside the action itself.
    void Dispose();
    bool IsDisposed() const;

private:
    struct State {
        std::function<void()> action;
        bool disposed = false;
    };
    std::shared_ptr<State> state_;
};

/// Owns many disposables and ends them together. Anything added after disposal ends at once.
class CompositeDisposable {
public:
    CompositeDisposable() = default;
    CompositeDisposable(const CompositeDisposable&) = delete;
    CompositeDisposable& operator=(const CompositeDisposable&) = delete;
    ~CompositeDisposable();

    void Add(Disposable disposable);
    CompositeDisposable& operator+=(Disposable disposable);

    /// Ends everything held so far; the composite stays usable for new additions.
    void Clear();
    /// Ends everything held and everything added later.
    void Dispose();
    bool IsDisposed() const { return disposed_; }
    std::size_t Count() const { return items_.size(); }

private:
    std::vector<Disposable> items_;
    bool disposed_ = false;
};

/// Holds at most one disposable; setting a new one ends the previous one.
class SerialDisposable {
public:
    SerialDisposable() = default;
    SerialDisposable(const SerialDisposable&) = delete;
    SerialDisposable& operator=(const SerialDisposable&) = delete;
    ~SerialDisposable() { Dispose(); }

    void Set(Disposable disposable);
    void Dispose();
    bool IsDisposed() const { return disposed_; }

private:
    Disposable current_;
    bool disposed_ = false;
};

}  // namespace varnholm::rx
