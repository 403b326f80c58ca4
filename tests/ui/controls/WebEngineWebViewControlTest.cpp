#include "tests/ui/support/ControlKitFixture.h"
#include "ui/controls/WebViewControl.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace varnholm {
namespace {

class WebEngineWebViewControlTest : public testing::ControlKitFixture {
protected:
    // The engine works in its own processes: let the event loop and the frames run until it answers.
    bool WaitFor(const std::function<bool()>& done) {
        QElapsedTimer timer;
        timer.start();
        while (!done()) {
            if (timer.elapsed() > 20000) {
                return false;
            }
            harness_.RunFrames(1);
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        return true;
    }
};

TEST_F(WebEngineWebViewControlTest, ShowsARealPageOnceItHasLoaded) {
    auto vm = std::make_shared<WebViewVM>();
    vm->DisplayLoadingIndicator.SetValue(true);
    int finished = 0;
    int status = 0;
    vm->OnPageFinished = [&](web::WebView&, int code, const QUrl&) {
        ++finished;
        status = code;
    };
    vm->LoadUrl.SetValue(QStringLiteral("data:text/html,<title>Uutiset</title><h1>Tervetuloa Varnholmiin</h1>"));
    scene::SceneObject* object = Build(vm);
    auto* control = object->GetComponent<WebViewControl>();
    ASSERT_NE(control->WebView(), nullptr);
    // A data address can finish while the control is being built; the loading look holds until then.
    if (finished == 0) {
        EXPECT_TRUE(object->Find(u"LoadingIndicator")->IsSelfActive());
        EXPECT_FALSE(control->WebView()->IsVisible());
    }
    ASSERT_TRUE(WaitFor([&] { return finished > 0; }));
    EXPECT_EQ(status, 200);
    EXPECT_TRUE(control->WebView()->IsVisible());
    EXPECT_FALSE(object->Find(u"LoadingIndicator")->IsSelfActive());
    EXPECT_TRUE(control->InitialLoadDone());
}

}  // namespace
}  // namespace varnholm
