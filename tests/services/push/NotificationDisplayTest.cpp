/*
 * Checks how notification banners queue up, close by timer, button or tap, and make way for the
 * next. The fake banner writes "in", "out" and "gone" to a log shared by all banners, so the tests
 * can compare the order of events across them. Fades and the closing timer run on one manual
 * clock: nothing moves until a test advances it, and the limits can be checked to the millisecond.
 */
#include "services/push/NotificationDisplay.h"

#include "platform/rx/Do.h"
#include "platform/rx/Subject.h"

#include <gtest/gtest.h>

#include <chrono>

namespace varnholm {
namespace {

using namespace std::chrono_literals;

/// A banner that behaves as the scene's does: half-second fades on the clock, a close button and a tap.
class FakeBanner final : public INotificationBanner, public std::enable_shared_from_this<FakeBanner> {
public:
    explicit FakeBanner(Clock& clock, std::vector<QString>& log) : clock_(clock), log_(log) {}

    void Init(const QString& title, const QString&, std::function<void()> openAction) override {
        title_ = title;
        open_ = std::move(openAction);
    }
    void SetActive(bool active) override { active_ = active; }
    rx::Observable<TransitionArgs> TransitionIn() override {
        log_.push_back("in " + title_);
        // Set only when the fade-in runs to its end; one disposed halfway leaves it false, which
        // is how a test notices a fade cut short.
        return Fade() | rx::DoOnCompleted([this] { shown_ = true; });
    }
    bool IsShown() const { return shown_; }
    rx::Observable<TransitionArgs> TransitionOut() override {
        // After the banner has closed itself, a further fade-out completes at once and logs
        // nothing, so the display may ask for one without "out" appearing twice.
        if (closed_) {
            return rx::Observable<TransitionArgs>::Create([](rx::Emitter<TransitionArgs> out) {
                out.OnCompleted();
                return rx::Disposable();
            });
        }
        log_.push_back("out " + title_);
        return Fade();
    }
    rx::Observable<rx::Unit> CloseStream() override { return closeStream_.AsObservable(); }
    void Destroy() override { log_.push_back("gone " + title_); }

    void PressClose() { Close(); }
    void Tap() {
        // The fade-out is started first and the action runs right after, without waiting for the
        // 500 ms.
        Close();
        // A banner shown without an action may carry an empty function, and calling that would
        // throw.
        if (open_) {
            open_();
        }
    }

private:
    void Close() {
        closing_ = TransitionOut().Subscribe([](const TransitionArgs&) {}, {},
                                             [this] {
                                                 // Must be set before the stream fires: a listener
                                                 // may call TransitionOut() from within OnNext() and
                                                 // would otherwise start a second fade.
                                                 closed_ = true;
                                                 closeStream_.OnNext({});
                                                 closeStream_.OnCompleted();
                                             });
    }
    rx::Observable<TransitionArgs> Fade() {
        return rx::Observable<TransitionArgs>::Create(
            [this](rx::Emitter<TransitionArgs> out) { return clock_.Schedule(500ms, [out] { out.OnCompleted(); }); });
    }

    Clock& clock_;
    std::vector<QString>& log_;
    QString title_;
    std::function<void()> open_;
    bool active_ = false;
    bool shown_ = false;
    bool closed_ = false;
    rx::Subject<rx::Unit> closeStream_;
    rx::Disposable closing_;
};

class NotificationDisplayTest : public testing::Test {
protected:
    ManualClock clock;
    std::vector<QString> log;
    // In order of creation; holding them here lets a test press a banner's button.
    std::vector<std::shared_ptr<FakeBanner>> banners;

    std::unique_ptr<NotificationDisplay> Display(bool closeAutomatically) {
        return std::make_unique<NotificationDisplay>(
            clock,
            [this] {
                banners.push_back(std::make_shared<FakeBanner>(clock, log));
                return banners.back();
            },
            nullptr, NotificationDisplay::Settings{5, false, closeAutomatically});
    }
};

TEST_F(NotificationDisplayTest, BannersCloseByThemselvesAndFollowOneAnother) {
    auto display = Display(true);
    for (const char* title : {"A", "B", "C"}) {
        display->Show(title, "text", {});
    }
    // Three were shown, but only one banner is on screen at a time.
    EXPECT_EQ(log, std::vector<QString>{"in A"});
    // The five seconds count from the start of the fade-in, not from its end at 500 ms.
    clock.Advance(4999ms);
    EXPECT_EQ(log.size(), 1u);
    clock.Advance(1ms);
    EXPECT_EQ(log.back(), "out A");
    clock.Advance(500ms);
    EXPECT_EQ(log, (std::vector<QString>{"in A", "out A", "gone A", "in B"}));
    // B and C take 5 s and a 500 ms fade-out each, 11 s together.
    clock.Advance(11s);
    EXPECT_EQ(log,
              (std::vector<QString>{"in A", "out A", "gone A", "in B", "out B", "gone B", "in C", "out C", "gone C"}));
    EXPECT_FALSE(display->IsShowing());
}

TEST_F(NotificationDisplayTest, TheCloseButtonFadesOnceAndDropsTheTimer) {
    auto display = Display(true);
    display->Show("A", "text", {});
    display->Show("B", "text", {});
    clock.Advance(1s);
    // Closed at 1 s, A is gone at 1.5 s and B starts then, with its own closing due at 6.5 s.
    banners[0]->PressClose();
    clock.Advance(500ms);
    EXPECT_EQ(log, (std::vector<QString>{"in A", "out A", "gone A", "in B"}));
    clock.Advance(500ms);
    EXPECT_TRUE(banners[1]->IsShown()) << "the next banner's fade-in was cut short";
    // This brings the clock to 5 s, when A's timer would have fired had it not been dropped.
    clock.Advance(3000ms);  // A's five seconds are over: nothing more happens to B before its own
    EXPECT_EQ(log.back(), "in B");
}

TEST_F(NotificationDisplayTest, ATapRunsTheActionAndWithoutAutoCloseBannersWait) {
    auto display = Display(false);
    int opened = 0;
    display->Show("A", "text", [&] { ++opened; });
    display->Show("B", "text", {});
    clock.Advance(60s);
    EXPECT_EQ(log, std::vector<QString>{"in A"});
    // The banner on screen isn't counted, only B waiting behind it.
    EXPECT_EQ(display->QueuedCount(), 1u);
    banners[0]->Tap();
    EXPECT_EQ(opened, 1) << "the action starts with the fade-out";
    clock.Advance(500ms);
    EXPECT_EQ(log, (std::vector<QString>{"in A", "out A", "gone A", "in B"}));
}

}  // namespace
}  // namespace varnholm
