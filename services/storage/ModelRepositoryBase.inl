// Algorithms of ModelRepositoryBase, kept apart from its declaration; included by ModelRepositoryBase.h only.
#pragma once

namespace varnholm {

template <class T, class TKey>
rx::Disposable ModelRepositoryBase<T, TKey>::State::GetOrFetch(const TKey& id, const rx::Emitter<Model>& emitter) {
    if (const auto found = index.find(id); found != index.end()) {
        ModelRepositoryEntry<T>& entry = found->second->second;
        if (!entry.IsExpiredNow(Now())) {
            entry.ExpirationDate = NextExpiry();
            const Model model = entry.Data;
            emitter.OnNext(model);
            emitter.OnCompleted();
            return {};
        }
    }
    if (!sourceGetter) {
        emitter.OnError(std::make_exception_ptr(std::logic_error("Source doesn't support fetching by id")));
        return {};
    }
    std::weak_ptr<State> weak = this->weak_from_this();
    auto matched = std::make_shared<bool>(false);
    return sourceGetter(id).Subscribe(
        [weak, id, emitter, matched](const Model& model) {
            const auto state = weak.lock();
            if (*matched || !state || !model) {
                return;
            }
            if (state->idSelector && !(state->idSelector(*model) == id)) {
                return;
            }
            *matched = true;
            state->Store(state->idSelector ? state->idSelector(*model) : id, model);
            emitter.OnNext(model);
            emitter.OnCompleted();
        },
        [emitter](rx::Error error) { emitter.OnError(error); }, [emitter] { emitter.OnCompleted(); });
}

template <class T, class TKey>
rx::Disposable ModelRepositoryBase<T, TKey>::State::FetchAll(bool ignoreCache, const rx::Emitter<ModelArray>& emitter) {
    if (!ignoreCache && fetchAllExpireDateTime.isValid() && Now() < fetchAllExpireDateTime) {
        ModelArray cached;
        cached.reserve(entries.size());
        for (const auto& [key, entry] : entries) {
            cached.push_back(entry.Data);
        }
        emitter.OnNext(cached);
        emitter.OnCompleted();
        return {};
    }
    std::weak_ptr<State> weak = this->weak_from_this();
    return sourceFetchAll().Subscribe(
        [weak, emitter](const ModelArray& received) {
            const auto state = weak.lock();
            if (!state) {
                return;
            }
            // A reply may hold null elements: they are neither stored nor handed on.
            ModelArray models;
            models.reserve(received.size());
            for (const Model& model : received) {
                if (!model) {
                    continue;
                }
                models.push_back(model);
                if (state->idSelector) {
                    state->Store(state->idSelector(*model), model);
                }
            }
            state->fetchAllExpireDateTime = state->NextExpiry();
            emitter.OnNext(models);
            state->latest = models;
            state->updates.OnNext(models);
        },
        [emitter](rx::Error error) { emitter.OnError(error); }, [emitter] { emitter.OnCompleted(); });
}

template <class T, class TKey>
rx::Observable<typename ModelRepositoryBase<T, TKey>::Model> ModelRepositoryBase<T, TKey>::GetOrFetch(
    std::vector<TKey> ids) const {
    std::vector<rx::Observable<Model>> sources;
    sources.reserve(ids.size());
    for (const TKey& id : ids) {
        sources.push_back(GetOrFetch(id));
    }
    return rx::Observable<Model>::Create([sources = std::move(sources)](rx::Emitter<Model> emitter) {
        auto subscriptions = std::make_shared<rx::CompositeDisposable>();
        auto remaining = std::make_shared<std::size_t>(sources.size());
        if (*remaining == 0) {
            emitter.OnCompleted();
            return rx::Disposable();
        }
        for (const auto& source : sources) {
            subscriptions->Add(source.Subscribe([emitter](const Model& model) { emitter.OnNext(model); },
                                                [emitter](rx::Error error) { emitter.OnError(error); },
                                                [emitter, remaining] {
                                                    if (--*remaining == 0) {
                                                        emitter.OnCompleted();
                                                    }
                                                }));
        }
        return rx::Disposable([subscriptions] { subscriptions->Dispose(); });
    });
}

template <class T, class TKey>
rx::Observable<typename ModelRepositoryBase<T, TKey>::ModelArray> ModelRepositoryBase<T, TKey>::GetOrFetchAll(
    bool ignoreCache) const {
    if (!state_->sourceFetchAll) {
        return rx::Observable<ModelArray>::Create([](rx::Emitter<ModelArray> emitter) {
            emitter.OnError(std::make_exception_ptr(std::logic_error(FetchAllUnsupported)));
            return rx::Disposable();
        });
    }
    return rx::Observable<ModelArray>::Create(
        [weak = std::weak_ptr(state_), ignoreCache](rx::Emitter<ModelArray> emitter) {
            const auto state = weak.lock();
            if (!state) {
                emitter.OnCompleted();
                return rx::Disposable();
            }
            return state->FetchAll(ignoreCache, emitter);
        });
}

template <class T, class TKey>
rx::Observable<typename ModelRepositoryBase<T, TKey>::ModelArray> ModelRepositoryBase<T, TKey>::GetUpdates() const {
    return rx::Observable<ModelArray>::Create([weak = std::weak_ptr(state_)](rx::Emitter<ModelArray> emitter) {
        const auto state = weak.lock();
        if (!state) {
            return rx::Disposable();
        }
        if (state->latest) {
            const ModelArray latest = *state->latest;
            emitter.OnNext(latest);
        }
        return state->updates.AsObservable().Subscribe([emitter](const ModelArray& models) { emitter.OnNext(models); });
    });
}

}  // namespace varnholm
