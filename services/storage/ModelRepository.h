/*
 * Two constructible forms of the keyed model cache, both only passing their arguments to the base,
 * which holds all the caching. The base's constructor is protected, so callers create one of
 * these. The clock is kept by pointer and must outlive the repository.
 */
#pragma once

#include "services/storage/ModelRepositoryBase.h"

namespace varnholm {

/// The repository of one kind of backend model; either source may be absent.
template <class T, class TKey>
class ModelRepository : public ModelRepositoryBase<T, TKey> {
    using Base = ModelRepositoryBase<T, TKey>;

public:
    // For a source that fetches by id only: the id selector and the fetch-all function stay empty.
    // The window may be fractional, as the base turns it into whole milliseconds, so 0.5 gives
    // 30000.
    ModelRepository(const Clock& clock, typename Base::SourceGetter sourceGetter, double cacheWindowMinutes)
        : Base(clock, std::move(sourceGetter), {}, {}, cacheWindowMinutes) {}

    // The selector reads a model's key from the model itself, since a fetched array carries no
    // keys.
    ModelRepository(const Clock& clock, typename Base::SourceGetter sourceGetter, typename Base::IdSelector idSelector,
                    typename Base::SourceFetchAll sourceFetchAll, double cacheWindowMinutes)
        : Base(clock, std::move(sourceGetter), std::move(idSelector), std::move(sourceFetchAll), cacheWindowMinutes) {}
};

/// The same repository for models keyed by an enumeration.
template <class T, class TKey>
class EnumFriendlyModelRepository : public ModelRepositoryBase<T, TKey> {
    using Base = ModelRepositoryBase<T, TKey>;

public:
    EnumFriendlyModelRepository(const Clock& clock, typename Base::SourceGetter sourceGetter, double cacheWindowMinutes)
        : Base(clock, std::move(sourceGetter), {}, {}, cacheWindowMinutes) {}

    EnumFriendlyModelRepository(const Clock& clock, typename Base::SourceGetter sourceGetter,
                                typename Base::IdSelector idSelector, typename Base::SourceFetchAll sourceFetchAll,
                                double cacheWindowMinutes)
        : Base(clock, std::move(sourceGetter), std::move(idSelector), std::move(sourceFetchAll), cacheWindowMinutes) {}
};

}  // namespace varnholm
