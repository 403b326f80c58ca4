/*
 * Pushes values by hand to a changing list of subscribers, either forgetting each value or keeping
 * the latest. Both classes hold their list in a SubjectState behind a shared_ptr, while the
 * observables and handles they give out point to it weakly, so neither keeps a subject's state
 * alive. An emission walks a copy of the list; an ending marks the state first and then empties
 * the list. Nothing here locks, so calls on one subject must not overlap across threads.
 */
#pragma once

#include "platform/rx/Observable.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace varnholm::rx {

namespace detail {

/// The shared state of a hot source: its subscribers and, once it has ended, how it ended.
template <class T>
struct SubjectState {
    struct Entry {
        std::uint64_t id;
        Emitter<T> emitter;
    };
    std::vector<Entry> entries;
    // Grows by one per subscription and is not wound back on removal, so an old handle cannot
    // remove a later subscriber.
    std::uint64_t nextId = 0;
    bool completed = false;
    std::optional<Error> error;

    // Does nothing when the id is no longer listed, as after an ending, which empties the list.
    void Remove(std::uint64_t id) {
        std::erase_if(entries, [id](const Entry& entry) { return entry.id == id; });
    }
};

}  // namespace detail

/// A hot source: every value goes to the subscribers of the moment. Emission runs over a snapshot,
/// so a handler may subscribe, unsubscribe or destroy the subject while it runs.
template <class T>
class Subject {
public:
    Subject() : state_(std::make_shared<detail::SubjectState<T>>()) {}
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;

    void OnNext(const T& value) const {
        // This local pointer keeps the state alive for the whole loop if a handler destroys the
        // subject.
        const auto state = state_;
        if (state->completed || state->error) {
            return;
        }
        // A subscriber added by a handler during the loop is not in this copy, so the next value
        // is the first it gets.
        const auto snapshot = state->entries;
        for (const auto& entry : snapshot) {
            entry.emitter.OnNext(value);
        }
    }

    void OnError(Error error) const {
        const auto state = state_;
        if (state->completed || state->error) {
            return;
        }
        // Stored before anyone is told: a handler that emits again is then turned away by the
        // check above, and one that subscribes gets the error at once from Attach.
        state->error = error;
        // Moves the list out, so the subject lets go of its emitters even if it lives on long
        // after the ending.
        const auto snapshot = std::exchange(state->entries, {});
        for (const auto& entry : snapshot) {
            entry.emitter.OnError(error);
        }
    }

    void OnCompleted() const {
        const auto state = state_;
        if (state->completed || state->error) {
            return;
        }
        state->completed = true;
        const auto snapshot = std::exchange(state->entries, {});
        for (const auto& entry : snapshot) {
            entry.emitter.OnCompleted();
        }
    }

    bool HasObservers() const { return !state_->entries.empty(); }

    Observable<T> AsObservable() const {
        return Observable<T>::Create(
            [weak = std::weak_ptr(state_)](Emitter<T> emitter) { return Attach(weak.lock(), std::move(emitter)); });
    }

    [[nodiscard]] Disposable Subscribe(std::function<void(const T&)> onNext, std::function<void(Error)> onError = {},
                                       std::function<void()> onCompleted = {}) const {
        return AsObservable().Subscribe(std::move(onNext), std::move(onError), std::move(onCompleted));
    }

    void Subscribe(CompositeDisposable& owner, std::function<void(const T&)> onNext,
                   std::function<void(Error)> onError = {}, std::function<void()> onCompleted = {}) const {
        AsObservable().Subscribe(owner, std::move(onNext), std::move(onError), std::move(onCompleted));
    }

protected:
    // Settles late subscribers before adding anyone: a destroyed subject counts as completed, and
    // a stored error or completion is replayed at once. Those paths return an empty handle because
    // no entry was made.
    static Disposable Attach(const std::shared_ptr<detail::SubjectState<T>>& state, Emitter<T> emitter) {
        if (!state) {
            emitter.OnCompleted();
            return {};
        }
        if (state->error) {
            emitter.OnError(*state->error);
            return {};
        }
        if (state->completed) {
            emitter.OnCompleted();
            return {};
        }
        const std::uint64_t id = state->nextId++;
        state->entries.push_back({id, std::move(emitter)});
        // Holds the state weakly, so disposing after the subject is gone does nothing.
        return Disposable([weak = std::weak_ptr(state), id] {
            if (const auto alive = weak.lock()) {
                alive->Remove(id);
            }
        });
    }

    std::shared_ptr<detail::SubjectState<T>> state_;
};

/// A subject that remembers its latest value and hands it to each new subscriber inside Subscribe.
template <class T>
class BehaviorSubject {
public:
    explicit BehaviorSubject(T initial = T{}) : state_(std::make_shared<State>(std::move(initial))) {}
    BehaviorSubject(const BehaviorSubject&) = delete;
    BehaviorSubject& operator=(const BehaviorSubject&) = delete;

    // The reference points into the shared state: the next OnNext changes what it shows, and it
    // must not outlive the subject.
    const T& Value() const { return state_->value; }

    void OnNext(const T& value) const {
        const auto state = state_;
        if (state->subject.completed || state->subject.error) {
            return;
        }
        // Set before the loop, so a handler that reads Value() or subscribes anew already sees the
        // new value.
        state->value = value;
        const auto snapshot = state->subject.entries;
        for (const auto& entry : snapshot) {
            entry.emitter.OnNext(value);
        }
    }

    Observable<T> AsObservable() const {
        return Observable<T>::Create([weak = std::weak_ptr(state_)](Emitter<T> emitter) -> Disposable {
            const auto state = weak.lock();
            if (!state) {
                emitter.OnCompleted();
                return {};
            }
            // A copy, because the handler may call OnNext and overwrite the stored value while it
            // is still reading this one.
            const T current = state->value;
            emitter.OnNext(current);
            // The first value may already have ended the subscriber, as Take(1) does; it then gets
            // no entry in the list.
            if (!emitter.IsActive()) {
                return {};
            }
            const std::uint64_t id = state->subject.nextId++;
            state->subject.entries.push_back({id, std::move(emitter)});
            return Disposable([weak, id] {
                if (const auto alive = weak.lock()) {
                    alive->subject.Remove(id);
                }
            });
        });
    }

    [[nodiscard]] Disposable Subscribe(std::function<void(const T&)> onNext, std::function<void(Error)> onError = {},
                                       std::function<void()> onCompleted = {}) const {
        return AsObservable().Subscribe(std::move(onNext), std::move(onError), std::move(onCompleted));
    }

    void Subscribe(CompositeDisposable& owner, std::function<void(const T&)> onNext,
                   std::function<void(Error)> onError = {}, std::function<void()> onCompleted = {}) const {
        AsObservable().Subscribe(owner, std::move(onNext), std::move(onError), std::move(onCompleted));
    }

private:
    struct State {
        explicit State(T initial) : value(std::move(initial)) {}
        T value;
        detail::SubjectState<T> subject;
    };
    std::shared_ptr<State> state_;
};

}  // namespace varnholm::rx
