// Outside text beside the app's own markup: each hostile text must show as exactly its characters,
// and Qt must be handed no tag but the app's.
#include "platform/widgets/TextElement.h"
#include "shopping/receipts/StoreReceiptDetailsPresenter.h"
#include "shopping/services/ServicePresenter.h"
#include "tests/shopping/ReceiptsFixture.h"
#include "tests/support/HostileTexts.h"

#include <QRegularExpression>

namespace varnholm::testing {
namespace {

// The tags of the styled text Qt draws, line breaks aside (a newline of the text shows as one).
QStringList TagsOf(const widgets::TextElement& text) {
    const QString styled = text.Item()->property("text").toString();
    QStringList tags;
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    for (auto matches = tag.globalMatch(styled); matches.hasNext();) {
        const QString found = matches.next().captured(0);
        if (found != QLatin1String("<br>")) {
            tags.append(found);
        }
    }
    return tags;
}

widgets::TextElement* TextOf(const QObject* screen, const char* property) {
    return qvariant_cast<widgets::TextElement*>(screen->property(property));
}

class HostileMarkupTest : public ReceiptsFixture {};

TEST_F(HostileMarkupTest, AServicesLocationShowsAsSentBesideTheAppsItalics) {
    auto* page = dynamic_cast<shopping::ServicePresenter*>(BuildScreen(&shopping::ServicePresenter::staticMetaObject));
    ASSERT_NE(page, nullptr);
    page->Object()->SetActive(true);
    for (const HostileText& hostile : HostileTexts()) {
        SCOPED_TRACE(hostile.name);
        page->Init(MakeService("lounge-b", "Polar Lounge", Lounge(true), hostile.text), false, false);
        harness_.Settle();
        const widgets::TextElement* location = TextOf(page, "locationText");
        ASSERT_NE(location, nullptr);
        EXPECT_EQ(location->Text(), AsShown(hostile.text) + QStringLiteral(", non-Schengen area"));
        EXPECT_EQ(TagsOf(*location), QStringList({"<i>", "</i>"}));
    }
}

TEST_F(HostileMarkupTest, AStoreReceiptsShopLocationShowsAsSentBesideTheAppsUnderline) {
    auto* screen = dynamic_cast<shopping::StoreReceiptDetailsPresenter*>(
        BuildScreen(&shopping::StoreReceiptDetailsPresenter::staticMetaObject));
    ASSERT_NE(screen, nullptr);
    screen->Object()->SetActive(true);
    std::vector<std::shared_ptr<Order>> orders;  // a receipt only points at its order
    for (const HostileText& hostile : HostileTexts()) {
        SCOPED_TRACE(hostile.name);
        // Past the directory's cache, so that each receipt asks for the shops again.
        harness_.Clock().Advance(std::chrono::minutes(6));
        std::shared_ptr<Receipt> receipt;
        orders.push_back(PreOrder(2, ToGoOrder::ToGoStatus::VALID));
        for (const auto& candidate : orders.back()->Receipts()) {
            if (candidate->Type == Receipt::ReceiptType::PRE_ORDER) {
                receipt = candidate;
            }
        }
        ASSERT_NE(receipt, nullptr);
        screen->Init(receipt, true, true);
        AnswerServices({MakeService("cafe", "Cafe Pilot", ToGo(), hostile.text)});
        const widgets::TextElement* location = TextOf(screen, "shopLocationText");
        ASSERT_NE(location, nullptr);
        EXPECT_TRUE(location->Text().endsWith(QStringLiteral(": ") + AsShown(hostile.text)))
            << location->Text().toStdString();
        EXPECT_EQ(TagsOf(*location), QStringList({"<u>", "</u>"}));
        // The same location in the plain heading is plain text.
        EXPECT_EQ(TextOf(screen, "locationText")->Item()->property("textFormat").toInt(), 0);
    }
}

}  // namespace
}  // namespace varnholm::testing
