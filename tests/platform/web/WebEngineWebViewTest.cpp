/*
 * Runs a real web engine page inside a QML window and checks what the view reports and how it is
 * laid out. Answers arrive through the event loop, so each step starts something, then waits until
 * a subscription has stored the result. Navigations to an app scheme come out as messages instead
 * of page loads.
 */
#include "platform/web/WebEngineWebView.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <optional>

namespace varnholm::web {
namespace {

// The engine works in its own processes: let the event loop run until it answers.
bool WaitFor(const std::function<bool()>& done, int timeoutMs) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        // Gives up with false, so a page that never answers fails the test instead of hanging it.
        if (timer.elapsed() > timeoutMs) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

class WebEngineWebViewTest : public testing::Test {
protected:
    void SetUp() override {
        engine_.loadData(R"(import QtQuick
import QtQuick.Window
Window { width: 768; height: 1024; visible: true
    Item { objectName: "host"; width: 375; height: 500; scale: 2; transformOrigin: Item.TopLeft } })");
        // QML that fails to load leaves no root object; asserting here keeps the test body from
        // running without a host.
        ASSERT_FALSE(engine_.rootObjects().isEmpty());
        host_ = engine_.rootObjects().first()->findChild<QQuickItem*>(QStringLiteral("host"));
        ASSERT_NE(host_, nullptr);
    }

    QQmlApplicationEngine engine_;
    // Not owned: it belongs to the object tree that engine_ holds.
    QQuickItem* host_ = nullptr;
};

TEST_F(WebEngineWebViewTest, LoadsARealPageAndTurnsAppSchemeNavigationsIntoMessages) {
    WebEngineWebView view(host_);
    ASSERT_NE(view.Item(), nullptr);
    EXPECT_FALSE(view.IsVisible());
    view.SetAppSchemes({QStringLiteral("map")});
    std::optional<PageFinished> finished;
    std::vector<QUrl> messages;
    int external = 0;
    view.OpenExternally = [&](const QUrl&) { ++external; };
    auto a = view.PageFinishedEvents().Subscribe([&](const PageFinished& page) { finished = page; });
    auto b = view.MessageReceived().Subscribe([&](const QUrl& url) { messages.push_back(url); });

    view.Load(QUrl(QStringLiteral("data:text/html,<title>Varnholm</title><p>Tervetuloa</p>")));
    ASSERT_TRUE(WaitFor([&] { return finished.has_value(); }, 20000));
    EXPECT_EQ(finished->statusCode, 200);
    EXPECT_EQ(view.Item()->property("title").toString(), QStringLiteral("Varnholm"));

    view.EvaluateJavaScript(QStringLiteral("window.location.href = 'map://go-back';"));
    ASSERT_TRUE(WaitFor([&] { return !messages.empty(); }, 20000));
    EXPECT_EQ(messages.front().host(), QStringLiteral("go-back"));
    view.EvaluateJavaScript(QStringLiteral("window.location.href = 'mailto:someone@example.com';"));
    view.EvaluateJavaScript(QStringLiteral("window.location.href = 'map://map-loaded';"));
    // The second app message is sent after the mailto navigation, so waiting for it gives the
    // mailto time to show up as a message or an external open.
    ASSERT_TRUE(WaitFor([&] { return messages.size() == 2; }, 20000));
    EXPECT_EQ(messages.back().host(), QStringLiteral("map-loaded"));
    EXPECT_EQ(external, 0);

    // In a layout scaled up twice, the page is drawn at the screen's pixels with the same CSS width,
    // and covers the host exactly.
    view.Show();
    view.UpdateFrame();
    EXPECT_TRUE(view.IsVisible());
    // The host is 375 by 500 at scale 2, so the item is 750 by 1000. Zoom 2 brings its width back
    // to 375 CSS pixels.
    EXPECT_EQ(view.Item()->size(), host_->size() * 2);
    EXPECT_DOUBLE_EQ(view.Item()->property("zoomFactor").toDouble(), 2.0);
    const QRectF shown = view.Item()->mapRectToScene(QRectF(QPointF(), view.Item()->size()));
    EXPECT_EQ(shown, host_->mapRectToScene(QRectF(QPointF(), host_->size())));
}

}  // namespace
}  // namespace varnholm::web
