#pragma once

#include "shell/util/Debug.h"

#include <QString>
#include <QStringList>
#include <QThreadPool>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace varnholm {

/// An item of the prefix index.
class ISearchable {
public:
    virtual ~ISearchable() = default;
    /// The item's search terms, in any case. Called on the index's worker thread when it is threaded.
    virtual QStringList GetSearchTerms() const = 0;
};

/// A prefix index: every prefix of every search term of every item leads to the items, so typing
/// the beginning of any word of an item finds it. A threaded build fills a fresh table off the
/// main thread; searches see no index until it is complete.
template <class Item = ISearchable>
class SearchDatabase {
public:
    using ItemPointer = std::shared_ptr<const Item>;
    using Index = std::map<QString, std::vector<ItemPointer>>;

    explicit SearchDatabase(std::vector<ItemPointer> database, bool threaded = false)
        : shared_(std::make_shared<Shared>()) {
        if (!threaded) {
            shared_->index = std::make_shared<const Index>(CreateSearchCacheTask(database));
            return;
        }
        QThreadPool::globalInstance()->start([shared = shared_, items = std::move(database)] {
            auto index = std::make_shared<const Index>(CreateSearchCacheTask(items));
            const std::lock_guard lock(shared->mutex);
            shared->index = std::move(index);
            Debug::Log(QStringLiteral("SearchDatabase CreateSearchCache: Cache creation thread finished"));
        });
    }

    /// True once a complete index exists.
    bool Initialized() const { return CurrentIndex() != nullptr; }

    /// The items having a term that begins with a query word of two or more characters; with
    /// `checkMatchForAllTerms`, only those matching every such word. Each item at most once.
    std::vector<ItemPointer> Search(const QString& query, bool checkMatchForAllTerms = true) const {
        std::vector<ItemPointer> result;
        const std::shared_ptr<const Index> index = CurrentIndex();
        if (!index) {
            return result;
        }
        QStringList words;
        for (const QString& word : query.toLower().split(' ', Qt::SkipEmptyParts)) {
            if (word.size() > 1) {
                words << word;
            }
        }
        const auto listOf = [&index](const QString& word) -> const std::vector<ItemPointer>* {
            const auto found = index->find(word);
            return found == index->end() ? nullptr : &found->second;
        };
        for (const QString& word : words) {
            const auto* items = listOf(word);
            if (!items) {
                continue;
            }
            for (const ItemPointer& item : *items) {
                const bool matchesAll = !checkMatchForAllTerms || std::ranges::all_of(words, [&](const QString& other) {
                    const auto* list = listOf(other);
                    return list && std::ranges::find(*list, item) != list->end();
                });
                if (matchesAll && std::ranges::find(result, item) == result.end()) {
                    result.push_back(item);
                }
            }
        }
        return result;
    }

private:
    struct Shared {
        std::mutex mutex;
        std::shared_ptr<const Index> index;
    };

    static Index CreateSearchCacheTask(const std::vector<ItemPointer>& items) {
        Index index;
        for (const ItemPointer& item : items) {
            if (!item) {
                continue;
            }
            for (const QString& term : item->GetSearchTerms()) {
                const QString lower = term.toLower();
                for (qsizetype length = lower.size(); length > 0; --length) {
                    auto& list = index[lower.left(length)];
                    if (std::ranges::find(list, item) == list.end()) {
                        list.push_back(item);
                    }
                }
            }
        }
        return index;
    }

    std::shared_ptr<const Index> CurrentIndex() const {
        const std::lock_guard lock(shared_->mutex);
        return shared_->index;
    }

    std::shared_ptr<Shared> shared_;
};

}  // namespace varnholm
