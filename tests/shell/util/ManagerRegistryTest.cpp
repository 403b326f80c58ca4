/*
 * Covers the lifetime of singletons held by a ManagerRegistry and the radio behaviour of
 * ReactiveToggleGroup. Instance creates the object on first use while a registry exists and gives
 * null when there is none; the registry takes its objects with it when it ends. Whether a
 * destroyed singleton may be created again depends on the time of the teardown, which the tests
 * set through a ManualClock.
 */
#include "shell/util/Debug.h"
#include "shell/util/ManagerRegistry.h"
#include "shell/util/ReactiveToggleGroup.h"

#include <gtest/gtest.h>

namespace varnholm {
namespace {

// The counters are static and outlive each test, so a test that reads created resets it first.
struct Counted : Singleton<Counted> {
    static inline int alive = 0;
    static inline int created = 0;
    Counted() {
        ++alive;
        ++created;
    }
    ~Counted() { --alive; }
};

// Asks for itself while it starts: it must already be published.
struct SelfReferencing : Singleton<SelfReferencing> {
    bool sawItself = false;
    // Runs inside the first Instance call, which makes this a nested call to the same function.
    void OnCreated() { sawItself = Instance().get() == this; }
};

TEST(ManagerRegistryTest, CreatesOnePersistentInstanceAndPublishesItBeforeItStarts) {
    ManualClock clock;
    Counted::created = 0;
    {
        ManagerRegistry registry(clock);
        const auto first = Counted::Instance();
        EXPECT_EQ(first, Counted::Instance());
        EXPECT_EQ(Counted::created, 1);
        EXPECT_TRUE(SelfReferencing::Instance()->sawItself);
    }
    EXPECT_EQ(Counted::alive, 0);
    EXPECT_EQ(Counted::Instance(), nullptr);  // no app runs
    ManagerRegistry restarted(clock);
    EXPECT_NE(Counted::Instance(), nullptr);
    EXPECT_EQ(Counted::created, 2);
}

TEST(ManagerRegistryTest, TearDownAfterOneSecondKeepsTheManagerGone) {
    ManualClock clock;
    ManagerRegistry registry(clock);
    Counted::Instance();
    clock.Advance(std::chrono::milliseconds(500));
    registry.Destroy<Counted>();
    EXPECT_NE(Counted::Instance(), nullptr);  // early teardown clears the flag
    // The instance created again at 500 ms is only 500 ms old now, so the one second is not
    // counted from its creation. Exactly 1000 ms already counts as late.
    clock.Advance(std::chrono::milliseconds(500));
    registry.Destroy<Counted>();
    EXPECT_EQ(Counted::Instance(), nullptr);
}

TEST(ManagerRegistryTest, SecondPlacedInstanceIsReportedAndTheFirstKept) {
    ManualClock clock;
    ManagerRegistry registry(clock);
    QStringList errors;
    Debug::SetErrorSink([&](const QString& line) { errors << line; });
    const auto first = std::make_shared<Counted>();
    registry.Place(first);
    registry.Place(std::make_shared<Counted>());
    // Removes the sink before the local list it writes to goes out of scope.
    Debug::SetErrorSink({});
    EXPECT_EQ(Counted::Instance(), first);
    ASSERT_EQ(errors.size(), 1);
    // Only the start and end of the line are compared, as compilers spell the unnamed namespace in
    // between differently.
    EXPECT_TRUE(errors[0].startsWith("[Singleton] Multiple instances of varnholm::"));
    EXPECT_TRUE(errors[0].endsWith("::Counted detected. Something is really wrong.")) << errors[0].toStdString();
}

TEST(ReactiveToggleGroupTest, ActsAsARadioGroup) {
    std::vector<ReactiveToggleGroup::Flag> flags;
    for (int i = 0; i < 3; ++i) {
        flags.push_back(std::make_shared<rx::ReactiveProperty<bool>>(i == 0));
    }
    ReactiveToggleGroup group;
    group.SubscribeToToggleGroup(flags);
    EXPECT_EQ(group.SelectedIndex().Value(), 0);
    // Turning one flag on turns the selected one off, so the index moves from 0 to 2.
    flags[2]->SetValue(true);
    EXPECT_FALSE(flags[0]->Value());
    EXPECT_EQ(group.SelectedIndex().Value(), 2);
    // Switching the selected flag off selects no other, and -1 stands for no selection.
    flags[2]->SetValue(false);
    EXPECT_EQ(group.SelectedIndex().Value(), -1);
}

TEST(ReactiveToggleGroupTest, FlagsOnTogetherAtTheStartStayOn) {
    std::vector<ReactiveToggleGroup::Flag> flags{std::make_shared<rx::ReactiveProperty<bool>>(false),
                                                 std::make_shared<rx::ReactiveProperty<bool>>(true),
                                                 std::make_shared<rx::ReactiveProperty<bool>>(true)};
    ReactiveToggleGroup group;
    group.SubscribeToToggleGroup(flags);
    EXPECT_TRUE(flags[1]->Value());
    EXPECT_TRUE(flags[2]->Value());
    // Subscribing does not enforce a single choice; the index reports the first flag that is on.
    // The next flag turned on clears both.
    EXPECT_EQ(group.SelectedIndex().Value(), 1);
    flags[0]->SetValue(true);
    EXPECT_TRUE(flags[0]->Value());
    EXPECT_FALSE(flags[1]->Value());
    EXPECT_FALSE(flags[2]->Value());
    EXPECT_EQ(group.SelectedIndex().Value(), 0);
}

}  // namespace
}  // namespace varnholm
