/*
 * Drives a ModelRepository with hand-answered requests and a manual clock, to pin down when a read
 * is served from the cache and when it goes to the backend. PendingSource records the emitter of
 * each request, and a test answers or fails it by index, so the number of recorded requests tells
 * whether a read missed the cache. Single entries expire a set time after their last read, while
 * the fetch-all window runs from the last fetch-all and is not extended by reading. Time moves
 * only through clock.Advance.
 */
#include "services/storage/ModelRepository.h"

#include <gtest/gtest.h>

#include <QString>

#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace varnholm {
namespace {

using namespace std::chrono_literals;

struct Item {
    QString Id;
    int Value = 0;
};
using ItemPtr = std::shared_ptr<Item>;
using Items = std::vector<ItemPtr>;

ItemPtr MakeItem(const QString& id, int value = 0) {
    return std::make_shared<Item>(Item{id, value});
}

/// A backend stand-in whose requests wait until the test answers them.
template <class Reply>
struct PendingSource {
    // Entry i here and entry i in keys belong to the same request.
    std::vector<rx::Emitter<Reply>> requests;
    std::vector<QString> keys;

    rx::Observable<Reply> Request(const QString& key = {}) {
        return rx::Observable<Reply>::Create([this, key](rx::Emitter<Reply> emitter) {
            requests.push_back(emitter);
            keys.push_back(key);
            // Disposing does nothing here, so the emitter stays in the list and a test can still
            // answer a request whose reader has gone.
            return rx::Disposable();
        });
    }
    void Answer(std::size_t index, const Reply& reply) {
        // One value and then completion, as a single backend reply. An index that was never
        // requested makes at() throw.
        requests.at(index).OnNext(reply);
        requests.at(index).OnCompleted();
    }
    void Fail(std::size_t index) { requests.at(index).OnError(std::make_exception_ptr(std::runtime_error("down"))); }
};

class ModelRepositoryTest : public testing::Test {
protected:
    ManualClock clock;
    PendingSource<ItemPtr> single;
    PendingSource<Items> all;
    // Declared after the clock and the sources because its functions use them, so it is also
    // destroyed first. The arguments are the single fetch, the function that takes the key from an
    // item, the fetch-all and the expiry in minutes.
    ModelRepository<Item, QString> repository{clock, [this](const QString& id) { return single.Request(id); },
                                              [](const Item& item) { return item.Id; },
                                              [this] { return all.Request(); }, 30};

    // Subscribes and disposes at once, so a value comes back only if it was delivered immediately,
    // as a cached one is. On a miss the result is empty, but a request has still been recorded in
    // single.
    std::optional<ItemPtr> Read(const QString& id) {
        std::optional<ItemPtr> result;
        repository.GetOrFetch(id).Subscribe([&](const ItemPtr& item) { result = item; }).Dispose();
        return result;
    }
    std::vector<QString> IdsOf(const Items& items) {
        std::vector<QString> ids;
        for (const auto& item : items) {
            ids.push_back(item->Id);
        }
        return ids;
    }
};

TEST_F(ModelRepositoryTest, CachedReadsSlideTheExpiryAndUnreadEntriesAreFetchedAgain) {
    std::vector<ItemPtr> seen;
    rx::Disposable first = repository.GetOrFetch("a").Subscribe([&](const ItemPtr& item) { seen.push_back(item); });
    single.Answer(0, MakeItem("a", 1));
    ASSERT_EQ(seen.size(), 1u);

    // Reading at 20 minutes restarts the 30 minutes. Without that, the read at 49 minutes would
    // miss.
    clock.Advance(20min);
    EXPECT_EQ(Read("a").value()->Value, 1);
    clock.Advance(29min);  // 49 minutes after storing, 29 after the last read
    EXPECT_EQ(Read("a").value()->Value, 1);
    EXPECT_EQ(single.requests.size(), 1u);

    // 31 minutes after the last read the entry is stale, so Read finds nothing and leaves a second
    // request behind.
    clock.Advance(31min);
    EXPECT_FALSE(Read("a").has_value());
    EXPECT_EQ(single.requests.size(), 2u);
    EXPECT_TRUE(repository.ExistsInCache("a"));  // stale entries stay until replaced
}

TEST_F(ModelRepositoryTest, AFetchWhoseReplyCarriesAnotherKeyStoresNothing) {
    bool completed = false;
    std::optional<ItemPtr> value;
    rx::Disposable sub =
        repository.GetOrFetch("a").Subscribe([&](const ItemPtr& item) { value = item; }, {}, [&] { completed = true; });
    // The key is taken from the reply, "b", and does not match the requested "a". The reader sees
    // completion without a value, and neither key is cached.
    single.Answer(0, MakeItem("b"));
    EXPECT_TRUE(completed);
    EXPECT_FALSE(value.has_value());
    EXPECT_FALSE(repository.ExistsInCache("a"));
    EXPECT_FALSE(repository.ExistsInCache("b"));
}

TEST_F(ModelRepositoryTest, ConcurrentReadsEachSendARequestAndADisposedOneStoresNothing) {
    rx::Disposable one = repository.GetOrFetch("a").Subscribe([](const ItemPtr&) {});
    rx::Disposable two = repository.GetOrFetch("a").Subscribe([](const ItemPtr&) {});
    // Two reads of one missing key do not share a request.
    EXPECT_EQ(single.requests.size(), 2u);

    one.Dispose();
    two.Dispose();
    // The replies come after both readers have gone, so they must not fill the cache.
    single.Answer(0, MakeItem("a"));
    single.Answer(1, MakeItem("a"));
    EXPECT_FALSE(repository.ExistsInCache("a"));
}

TEST_F(ModelRepositoryTest, FetchAllWindowServesEverythingCachedAndDoesNotSlide) {
    rx::Disposable a = repository.GetOrFetchAll(false).Subscribe([](const Items&) {});
    // The null entry is skipped rather than stored or passed on, as the list of cached ids below
    // shows.
    all.Answer(0, {MakeItem("x"), nullptr, MakeItem("y")});
    rx::Disposable s = repository.GetOrFetch("z").Subscribe([](const ItemPtr&) {});
    single.Answer(0, MakeItem("z"));
    // Passing true fetches again although the window is still open. Its reply holds only "y", yet
    // "x" and "z" remain cached, so a fetch-all adds to the cache and does not replace it.
    rx::Disposable b = repository.GetOrFetchAll(true).Subscribe([](const Items&) {});
    all.Answer(1, {MakeItem("y")});

    Items cached;
    repository.GetOrFetchAll(false).Subscribe([&](const Items& items) { cached = items; }).Dispose();
    EXPECT_EQ(IdsOf(cached), (std::vector<QString>{"x", "y", "z"}));
    EXPECT_EQ(all.requests.size(), 2u);

    // Still inside the 30 minutes, so this read is served from the cache and sends nothing.
    clock.Advance(29min);
    repository.GetOrFetchAll(false).Subscribe([](const Items&) {}).Dispose();
    EXPECT_EQ(all.requests.size(), 2u);
    clock.Advance(2min);  // 31 minutes after the last fetch-all: reading did not slide the window
    rx::Disposable c = repository.GetOrFetchAll(false).Subscribe([](const Items&) {});
    EXPECT_EQ(all.requests.size(), 3u);
}

TEST_F(ModelRepositoryTest, RemovingOrClearingClosesTheWindow) {
    for (const bool clear : {false, true}) {
        // True forces a request in both rounds, whatever the round before left in the cache.
        rx::Disposable fetch = repository.GetOrFetchAll(true).Subscribe([](const Items&) {});
        // The newest request is the last one. In the second round that is index 2, because the
        // first round used index 0 and left index 1 unanswered.
        all.Answer(all.requests.size() - 1, {MakeItem("x"), MakeItem("y")});
        const std::size_t before = all.requests.size();
        if (clear) {
            repository.ClearCache();
            EXPECT_FALSE(repository.ExistsInCache("y"));
        } else {
            EXPECT_TRUE(repository.RemoveFromCache("x"));
            // The second removal finds nothing and says so.
            EXPECT_FALSE(repository.RemoveFromCache("x"));
        }
        rx::Disposable again = repository.GetOrFetchAll(false).Subscribe([](const Items&) {});
        // One more request proves that the window closed, even in the removal round, where "y" is
        // still cached.
        EXPECT_EQ(all.requests.size(), before + 1) << "clear " << clear;
    }
}

TEST_F(ModelRepositoryTest, UpdatesReplayTheLatestArrayAndIgnoreFailures) {
    std::vector<std::vector<QString>> early;
    rx::Disposable before =
        repository.GetUpdates().Subscribe([&](const Items& items) { early.push_back(IdsOf(items)); });
    EXPECT_TRUE(early.empty());

    std::optional<bool> failed;
    rx::Disposable bad =
        repository.GetOrFetchAll(false).Subscribe([](const Items&) {}, [&](rx::Error) { failed = true; });
    // The failure reaches the reader that asked, while the updates stream stays silent and remains
    // usable.
    all.Fail(0);
    EXPECT_TRUE(failed.value_or(false));
    EXPECT_TRUE(early.empty());

    rx::Disposable good = repository.GetOrFetchAll(false).Subscribe([](const Items&) {});
    // Index 1, since the failed request was index 0.
    all.Answer(1, {MakeItem("x")});
    std::vector<std::vector<QString>> late;
    rx::Disposable after = repository.GetUpdates().Subscribe([&](const Items& items) { late.push_back(IdsOf(items)); });
    // Clearing sends no update and does not forget the latest array: the subscriber after it still
    // gets {"x"}. That makes two entries in late and one in early.
    repository.ClearCache();
    rx::Disposable again = repository.GetUpdates().Subscribe([&](const Items& items) { late.push_back(IdsOf(items)); });

    EXPECT_EQ(early, (std::vector<std::vector<QString>>{{"x"}}));
    EXPECT_EQ(late, (std::vector<std::vector<QString>>{{"x"}, {"x"}}));
}

TEST(ModelRepositoryDefaults, DefaultIdsAndMissingSources) {
    ManualClock clock;
    PendingSource<ItemPtr> source;
    // Without a function that takes a key from an item, the reply is stored under the requested
    // key. "anything" therefore ends up under "_default".
    ModelRepository<Item, QString> byText(
        clock, [&](const QString& id) { return source.Request(id); }, 30);
    rx::Disposable first = byText.GetOrFetchByDefaultId().Subscribe([](const ItemPtr&) {});
    source.Answer(0, MakeItem("anything"));
    EXPECT_TRUE(byText.ExistsInCache("_default"));
    byText.GetOrFetchByDefaultId().Subscribe([](const ItemPtr&) {}).Dispose();
    EXPECT_EQ(source.requests.size(), 1u);

    std::optional<QString> failure;
    // The missing source is reported through the error handler, not thrown from the call, so the
    // message has to be rethrown to be read.
    byText.GetOrFetchAll(false)
        .Subscribe([](const Items&) {},
                   [&](rx::Error error) {
                       try {
                           std::rethrow_exception(error);
                       } catch (const std::exception& e) {
                           failure = QString::fromUtf8(e.what());
                       }
                   })
        .Dispose();
    EXPECT_EQ(failure, "Source doesn't support fetching all");

    enum class Language { Unknown, English };
    // The empty fetch function is not reached, because the default id is refused by an exception
    // from the call itself, before there is anything to subscribe to.
    EnumFriendlyModelRepository<Item, Language> byEnum(clock, {}, 30);
    try {
        (void)byEnum.GetOrFetchByDefaultId();
        FAIL() << "an enumeration key has no default id";
    } catch (const std::invalid_argument& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith("ModelRepository for objects of type varnholm::"));
        EXPECT_TRUE(
            QString::fromUtf8(e.what()).endsWith("or change the ModelRepository to use a String or Int ID instead."));
    }
}

TEST(ModelRepositoryDefaults, ManyIdsMergeInTheOrderTheyFinish) {
    ManualClock clock;
    PendingSource<ItemPtr> source;
    ModelRepository<Item, QString> repository(
        clock, [&](const QString& id) { return source.Request(id); }, [](const Item& item) { return item.Id; }, {}, 30);
    std::vector<QString> seen;
    bool completed = false;
    rx::Disposable sub =
        repository.GetOrFetch(std::vector<QString>{"a", "b"})
            .Subscribe([&](const ItemPtr& item) { seen.push_back(item->Id); }, {}, [&] { completed = true; });
    // Answered in reverse, so that the order of arrival differs from the order of the ids. The
    // merged stream completes only when both requests have.
    source.Answer(1, MakeItem("b"));
    EXPECT_FALSE(completed);
    source.Answer(0, MakeItem("a"));
    EXPECT_EQ(seen, (std::vector<QString>{"b", "a"}));
    EXPECT_TRUE(completed);
}

}  // namespace
}  // namespace varnholm
