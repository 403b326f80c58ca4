/*
 * Runs the desktop push service against a sandbox backend, from the first token to the
 * notifications received. The queue's address goes in through the device options; once started,
 * the service obtains a token, and the backend addresses its notifications to that token. Answers
 * come in their own time, so the tests wait for conditions instead of reading results straight
 * after a call.
 */
#include "platform/device/desktop/DesktopDeviceServices.h"
#include "tests/support/WaitFor.h"
#include "tools/sandbox/Sandbox.h"

#include <gtest/gtest.h>

#include <vector>

namespace varnholm::device {
namespace {

using namespace std::chrono_literals;

class DesktopPushFeedTest : public ::testing::Test {
protected:
    sandbox::Sandbox backend{sandbox::Sandbox::Options{.demoPassword = "Feed-Test-1"}};
    // The closing slash matters: without it, a relative path resolved against this address would
    // replace "push" and not go below it.
    QUrl Queue() const { return backend.WebUrl().resolved(QUrl("_sandbox/push/")); }
};

TEST_F(DesktopPushFeedTest, TheStartedServiceTakesItsTokenFromTheQueueAndReceivesWhatIsSentToIt) {
    DesktopDeviceServices desktop{DeviceOptions{.useTheSystem = false, .pushQueue = Queue()}};
    DesktopPush& push = desktop.Push();
    // Declared ahead of the subscriptions that write to them, so the vectors are destroyed after
    // them.
    std::vector<PushToken> tokens;
    std::vector<PushNotification> received;
    auto a = push.Tokens().Subscribe([&tokens](const PushToken& token) { tokens.push_back(token); });
    auto b = push.Received().Subscribe([&received](const std::vector<PushNotification>& batch) {
        received.insert(received.end(), batch.begin(), batch.end());
    });
    // Nothing is asked of the queue before the app starts the service.
    test::WaitFor([] { return false; }, 200ms);
    // The condition above never holds, so the wait runs its full 200 ms and gives an early token
    // time to show up.
    EXPECT_TRUE(tokens.empty());

    push.Start();
    ASSERT_TRUE(test::WaitFor([&tokens] { return !tokens.empty(); }));
    EXPECT_EQ(tokens.front().provider, "sandbox");
    ASSERT_TRUE(push.Feed()->Token().has_value());
    EXPECT_EQ(*push.Feed()->Token(), tokens.front().token);

    EXPECT_EQ(backend.SendPush({.deviceToken = tokens.front().token.toStdString(),
                                .title = "Gate change",
                                .text = "VH 123 now leaves from gate 12",
                                .data = {{"tag", "VH123-20260615"}},
                                .badge = 2}),
              1);
    ASSERT_TRUE(test::WaitFor([&received] { return !received.empty(); }));
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].title, "Gate change");
    EXPECT_EQ(received[0].text, "VH 123 now leaves from gate 12");
    EXPECT_EQ(received[0].userData.value("tag"), "VH123-20260615");
    EXPECT_EQ(received[0].badgeNumber, 2);

    // The feed keeps polling: a second notification arrives too.
    backend.SendPush({.deviceToken = tokens.front().token.toStdString(), .title = "Boarding"});
    // Batches are appended, so the second arrival makes two and sits at index 1.
    ASSERT_TRUE(test::WaitFor([&received] { return received.size() == 2; }));
    EXPECT_EQ(received[1].title, "Boarding");
}

TEST_F(DesktopPushFeedTest, WithoutAQueueOnlyTheTestHandsOverTokens) {
    DesktopDeviceServices desktop{DeviceOptions{.useTheSystem = false}};
    desktop.Push().Start();
    // Without a queue address the service still counts as started but has no feed.
    EXPECT_EQ(desktop.Push().Feed(), nullptr);
    EXPECT_TRUE(desktop.Push().IsStarted());
}

}  // namespace
}  // namespace varnholm::device
