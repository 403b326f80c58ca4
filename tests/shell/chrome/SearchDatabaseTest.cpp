/*
 * Checks word search over shared items: a query word matches the start of a term with case
 * ignored, and a flag decides whether an item must match each word or just one. One database built
 * from a fixed list answers a table of queries, while a second is held up on a semaphore so that a
 * search can be made before its build ends.
 */
#include "shell/chrome/SearchDatabase.h"

#include <gtest/gtest.h>

#include <QSemaphore>

namespace varnholm {
namespace {

struct Place : ISearchable {
    explicit Place(QStringList terms) : terms(std::move(terms)) {}
    QStringList GetSearchTerms() const override { return terms; }
    QStringList terms;
};

class SearchDatabaseTest : public testing::Test {
protected:
    std::shared_ptr<const ISearchable> gate = std::make_shared<Place>(QStringList{"Gate", "B12"});
    std::shared_ptr<const ISearchable> galley = std::make_shared<Place>(QStringList{"Galley", "Bar"});
    std::shared_ptr<const ISearchable> pharmacy = std::make_shared<Place>(QStringList{"Pharmacy"});
    // The null entry stands between real ones, so the build has to pass over it and still index
    // the items after it.
    SearchDatabase<> db{{gate, nullptr, galley, pharmacy}};
};

TEST_F(SearchDatabaseTest, FindsByPrefixOfAnyTermIgnoringCase) {
    using Result = std::vector<std::shared_ptr<const ISearchable>>;
    struct Case {
        QString query;
        bool all;
        Result expected;
    };
    const Case cases[] = {
        {"GAte", true, {gate}},
        {"ga", true, {gate, galley}},
        {"b1", true, {gate}},
        {"ate", true, {}},        // not from the middle of a term
        {"g", true, {}},          // one character finds nothing
        {"g b p", true, {}},      // only one-character words
        {"ga b1", true, {gate}},  // both words in one item, returned once
        {"gate b12", true, {gate}},
        {"gate pharm", true, {}},  // no item has both
        {"gate pharm", false, {gate, pharmacy}},
        {"ga gal", false, {gate, galley}},  // galley reached again through the second word
    };
    for (const Case& c : cases) {
        // Comparing vectors of shared pointers checks identity, order and repeats, so an item
        // returned twice fails even when it is the right one.
        EXPECT_EQ(db.Search(c.query, c.all), c.expected) << c.query.toStdString();
    }
}

struct SlowPlace : ISearchable {
    explicit SlowPlace(QSemaphore& gate) : gate(gate) {}
    QStringList GetSearchTerms() const override {
        // Blocks whichever thread builds the index. The test releases one permit, so a second call
        // for the same item would wait for good.
        gate.acquire();
        return {"Lounge"};
    }
    QSemaphore& gate;
};

TEST(SearchDatabaseThreadedTest, SearchBeforeTheBuildEndsIsEmptyNotPartial) {
    QSemaphore release;
    auto item = std::make_shared<SlowPlace>(release);
    SearchDatabase<> db({item}, true);
    EXPECT_FALSE(db.Initialized());
    EXPECT_TRUE(db.Search("lounge").empty());
    release.release();
    // The build runs on the global pool, so draining it guarantees that the flag is read after the
    // build has ended.
    QThreadPool::globalInstance()->waitForDone();
    ASSERT_TRUE(db.Initialized());
    EXPECT_EQ(db.Search("lou").size(), 1u);
}

}  // namespace
}  // namespace varnholm
