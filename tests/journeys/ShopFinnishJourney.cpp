#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/ShownTexts.h"
#include "platform/widgets/TextElement.h"
#include "shopping/receipts/MyReceiptsPresenter.h"
#include "tests/journeys/support/DemoLogin.h"
#include "tests/support/AppDriver.h"

#include <gtest/gtest.h>

namespace varnholm {
namespace {

using testing::AppDriver;
using testing::WholeApp;

/// Fails unless `text` is shown whole on one line: a label that wraps or is cut short is wider
/// unwrapped than its box.
void ExpectOnOneLine(const AppDriver& app, const QString& text) {
    const scene::SceneObject* shown = widgets::ShownTexts::Find(app.GetApp().GetScene(), app.GetApp().Window(), text);
    ASSERT_NE(shown, nullptr) << text.toStdString();
    const auto* element = shown->GetComponent<widgets::TextElement>();
    ASSERT_NE(element, nullptr);
    EXPECT_LE(element->PreferredWidth(), shown->Size().x()) << text.toStdString();
}

TEST(ShopFinnishJourney, AFinnishTravellerReadsTheLoungesAndTheirReceiptsInFinnish) {
    AppDriver app(WholeApp{.language = QStringLiteral("fi")});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    ASSERT_TRUE(app.TapNamed("Lounges"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("Revontuli Lounge"); }));
    ASSERT_TRUE(app.TapText("Varnholm Lounge"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("Valitse päivä"); }));
    app.Settle();
    for (const char* text : {"Näytä kartalla", "Aamiaisbuffet", "Suihkut"}) {
        ExpectOnOneLine(app, QString::fromUtf8(text));
    }

    // The demo traveller's own orders read in Finnish too, down to the products of a pickup.
    ASSERT_TRUE(testing::LogInDemoTraveller(app));
    shopping::OpenReceiptsList();
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("Voimassa"); }));
    app.Settle();
    ASSERT_TRUE(app.TapText("Pohjolan Herkku"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("Savulohileipä"); }));
    EXPECT_TRUE(app.Shows("Mustikkapiirakka"));
    EXPECT_FALSE(app.Shows("Smoked salmon on rye"));
    // The shop's block at the foot of the receipt.
    app.Scroll(QPointF(187, 500), QPointF(0, -600));
    app.Settle();
    ExpectOnOneLine(app, QStringLiteral("Näytä kartalla"));
}

}  // namespace
}  // namespace varnholm
