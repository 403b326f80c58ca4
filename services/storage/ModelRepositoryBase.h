#pragma once

#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/time/Clock.h"
#include "services/storage/ModelRepositoryEntry.h"
#include "services/storage/TypeName.h"

#include <QDateTime>
#include <QString>

#include <chrono>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace varnholm {

/// A keyed in-memory cache of backend models. An entry stays fresh for a sliding window after it was
/// stored or last read by GetOrFetch; a fetch of all models counts as fresh for one window and does
/// not slide. Instants come from the device clock. Main thread only.
template <class T, class TKey>
class ModelRepositoryBase {
public:
    using Model = std::shared_ptr<T>;
    using ModelArray = std::vector<Model>;
    using SourceGetter = std::function<rx::Observable<Model>(const TKey& id)>;
    using SourceFetchAll = std::function<rx::Observable<ModelArray>()>;
    using IdSelector = std::function<TKey(const T& model)>;

    static inline const QString DefaultString = QStringLiteral("_default");
    static constexpr int DefaultInt = 1;
    static constexpr auto FetchAllUnsupported = "Source doesn't support fetching all";

    ModelRepositoryBase(const ModelRepositoryBase&) = delete;
    ModelRepositoryBase& operator=(const ModelRepositoryBase&) = delete;
    virtual ~ModelRepositoryBase() = default;

    /// The cached model (its expiry slides) or one fetch per subscription; completes empty when the
    /// fetch yields no model with this key.
    rx::Observable<Model> GetOrFetch(const TKey& id) const {
        return rx::Observable<Model>::Create([weak = std::weak_ptr(state_), id](rx::Emitter<Model> emitter) {
            const auto state = weak.lock();
            if (!state) {
                emitter.OnCompleted();
                return rx::Disposable();
            }
            return state->GetOrFetch(id, emitter);
        });
    }

    /// GetOrFetch of each id at once; models arrive in the order their fetches finish.
    rx::Observable<Model> GetOrFetch(std::vector<TKey> ids) const;

    /// GetOrFetch of "_default" for text keys and of 1 for integer keys; other keys are refused here.
    rx::Observable<Model> GetOrFetchByDefaultId() const {
        if constexpr (std::is_same_v<TKey, QString>) {
            return GetOrFetch(DefaultString);
        } else if constexpr (std::is_integral_v<TKey>) {
            return GetOrFetch(static_cast<TKey>(DefaultInt));
        } else {
            throw std::invalid_argument(
                QStringLiteral("ModelRepository for objects of type %1 does not have a default ID. Use "
                               "GetOrFetch(TKey id), or change the ModelRepository to use a String or Int ID instead.")
                    .arg(TypeName<T>())
                    .toStdString());
        }
    }

    /// The whole cache while a fetch-all is fresh (unless ignored), else one fetch of all models.
    rx::Observable<ModelArray> GetOrFetchAll(bool ignoreCache) const;

    /// Every array a fetch-all delivers; a new subscriber first gets the latest one, if any.
    rx::Observable<ModelArray> GetUpdates() const;

    /// Whether an entry exists for the id, stale or not.
    bool ExistsInCache(const TKey& id) const { return state_->index.contains(id); }

    /// Drops the entry and closes the fetch-all window; true when there was one.
    bool RemoveFromCache(const TKey& id) {
        state_->fetchAllExpireDateTime = {};
        const auto found = state_->index.find(id);
        if (found == state_->index.end()) {
            return false;
        }
        state_->entries.erase(found->second);
        state_->index.erase(found);
        return true;
    }

    /// Drops every entry and closes the fetch-all window; the update stream keeps its latest array.
    void ClearCache() {
        state_->fetchAllExpireDateTime = {};
        state_->entries.clear();
        state_->index.clear();
    }

protected:
    ModelRepositoryBase(const Clock& clock, SourceGetter sourceGetter, IdSelector idSelector,
                        SourceFetchAll sourceFetchAll, double cacheWindowMinutes)
        : state_(std::make_shared<State>(clock, std::move(sourceGetter), std::move(idSelector),
                                         std::move(sourceFetchAll), cacheWindowMinutes)) {}

private:
    struct State : std::enable_shared_from_this<State> {
        State(const Clock& clock, SourceGetter getter, IdSelector selector, SourceFetchAll fetchAll, double minutes)
            : clock(&clock),
              sourceGetter(std::move(getter)),
              idSelector(std::move(selector)),
              sourceFetchAll(std::move(fetchAll)),
              cacheSlidingWindowMs(static_cast<qint64>(minutes * 60'000.0)) {}

        using Entries = std::list<std::pair<TKey, ModelRepositoryEntry<T>>>;

        const Clock* clock;
        SourceGetter sourceGetter;
        IdSelector idSelector;
        SourceFetchAll sourceFetchAll;
        qint64 cacheSlidingWindowMs;
        Entries entries;  // insertion order; a replaced entry keeps its place
        std::map<TKey, typename Entries::iterator> index;
        QDateTime fetchAllExpireDateTime;  // invalid: closed
        std::optional<ModelArray> latest;
        rx::Subject<ModelArray> updates;

        QDateTime Now() const { return clock->UtcNow(); }
        QDateTime NextExpiry() const { return Now().addMSecs(cacheSlidingWindowMs); }

        void Store(const TKey& key, const Model& model) {
            const auto found = index.find(key);
            if (found != index.end()) {
                found->second->second = {model, NextExpiry()};
                return;
            }
            entries.emplace_back(key, ModelRepositoryEntry<T>{model, NextExpiry()});
            index.emplace(key, std::prev(entries.end()));
        }

        rx::Disposable GetOrFetch(const TKey& id, const rx::Emitter<Model>& emitter);
        rx::Disposable FetchAll(bool ignoreCache, const rx::Emitter<ModelArray>& emitter);
    };

    std::shared_ptr<State> state_;
};

}  // namespace varnholm

#include "services/storage/ModelRepositoryBase.inl"
