#pragma once

#include "platform/rx/Subject.h"

#include <cstddef>
#include <memory>
#include <utility>

namespace varnholm::rx {

namespace detail {

/// One connection to the source, shared by every subscriber of the moment.
template <class T>
struct ShareState {
    std::shared_ptr<Subject<T>> subject;
    Disposable connection;
    std::size_t subscribers = 0;

    /// Forgets a round whose source has ended, so that the next subscriber connects anew.
    void EndRound(const std::shared_ptr<Subject<T>>& round) {
        if (subject != round) {
            return;
        }
        subject.reset();
        subscribers = 0;
        Disposable ended = std::move(connection);
    }
};

}  // namespace detail

struct ShareOperator {
    template <class T>
    Observable<T> operator()(const Observable<T>& source) const {
        auto state = std::make_shared<detail::ShareState<T>>();
        return Observable<T>::Create([source, state](Emitter<T> out) -> Disposable {
            if (!state->subject) {
                state->subject = std::make_shared<Subject<T>>();
            }
            const std::shared_ptr<Subject<T>> round = state->subject;
            auto inner = std::make_shared<Disposable>(round->Subscribe([out](const T& v) { out.OnNext(v); },
                                                                       [out](Error error) { out.OnError(error); },
                                                                       [out] { out.OnCompleted(); }));
            if (++state->subscribers == 1) {
                const std::weak_ptr<detail::ShareState<T>> weak = state;
                Disposable connection = source.Subscribe([round](const T& v) { round->OnNext(v); },
                                                         [weak, round](Error error) {
                                                             if (const auto alive = weak.lock()) {
                                                                 alive->EndRound(round);
                                                             }
                                                             round->OnError(error);
                                                         },
                                                         [weak, round] {
                                                             if (const auto alive = weak.lock()) {
                                                                 alive->EndRound(round);
                                                             }
                                                             round->OnCompleted();
                                                         });
                // A source that ended inside Subscribe has closed its round already.
                if (state->subject == round) {
                    state->connection = std::move(connection);
                }
            }
            return Disposable([state, round, inner] {
                inner->Dispose();
                if (state->subject == round && --state->subscribers == 0) {
                    state->EndRound(round);
                }
            });
        });
    }
};

/// Makes a cold source hot and shared: the first subscriber connects it, every later one joins the
/// same run, and it is disconnected when the last one leaves. After its end the next subscriber
/// starts a new run.
inline ShareOperator Share() {
    return {};
}

}  // namespace varnholm::rx
