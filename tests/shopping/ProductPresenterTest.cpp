/*
 * Exercises the product screen from showing a product to putting it in the bag. The fixture places
 * a real cart and a tween manager in the registry, replaces message popups with recorders, and
 * only then builds the screen. A tap on add-to-bag is either refused with a message or starts a
 * flight, and the cart changes when that flight ends. Tests therefore step single frames to look
 * at the middle of a flight and settle to reach its end.
 */
#include "shopping/product/ProductPresenter.h"
#include "tests/shopping/ShoppingFixture.h"

#include "account/cart/ShoppingCart.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/LoopFrameSource.h"
#include "platform/time/FrameSource.h"
#include "platform/tween/TweenManager.h"
#include "tests/shell/popups/FakePopup.h"

namespace varnholm::testing {
namespace {

using shopping::ProductPresenter;

/// Keeps the messages that the one-button popup was given.
class RecordingMessagePopup : public FakeResultPopup {
public:
    explicit RecordingMessagePopup(QStringList& messages) : messages_(messages) {}
    // Closes itself with Ok as soon as it has its text, so a test never has to dismiss a popup
    // before it can tap again.
    void SetMessage(const QString& text) override {
        messages_.push_back(text);
        CloseWith(PopupResult::Ok);
    }

private:
    // Refers to the fixture's list, so messages stay readable after the popup is gone; the list
    // must outlive the popup.
    QStringList& messages_;
};

class ProductPresenterTest : public ShoppingFixture {
protected:
    ProductPresenterTest() {
        // The cart and the tween manager go into the registry before BuildScreen, so they are in
        // place when the screen is made.
        registry_.Place(cart_);
        // Tweens run on the harness clock and the scene's frames, which is what lets RunFrames
        // stop a flight halfway.
        registry_.Place(std::make_shared<tween::TweenManager>(harness_.Clock(), frames_));
        OverlayManager::Instance()->SetEnvironment({
            .buildView = [this](const ViewModelPtr&) -> QObject* { return new QObject(&harness_.Window()); },
            .popupControlOf = [](QObject*) -> IPopupControl* { return nullptr; },
            .destroyView = [](QObject* view) { delete view; },
            .makeMessagePopup = [this] { return std::make_shared<RecordingMessagePopup>(messages_); },
        });
        page_ = dynamic_cast<ProductPresenter*>(BuildScreen(&ProductPresenter::staticMetaObject));
        page_->Object()->SetActive(true);
    }

    // Prices are in cents. With an original price of 650 the 520 here is 20 % less, matching the
    // badge text; without one discountDetails stays null, which is the case of a product with no
    // discount.
    static std::shared_ptr<ToGoProduct> Coffee(std::optional<Cents> original = {}) {
        auto product = std::make_shared<ToGoProduct>();
        product->productId = 7;
        product->name = QStringLiteral("Oat latte");
        product->details = QStringLiteral("large, with oat milk");
        product->description = QStringLiteral("Smooth espresso.\nSteamed oat milk.\nServed hot.");
        product->price = 520;
        product->image = QStringLiteral("https://pictures.invalid/latte");
        if (original) {
            product->discountDetails = std::make_shared<DiscountDetails>();
            product->discountDetails->originalPrice = original;
            product->discountDetails->discountText = QStringLiteral("-20 %");
        }
        return product;
    }
    // The named object must exist and carry a TextElement, as neither lookup is checked.
    QString Text(const char16_t* name) const {
        return page_->Object()->FindDescendant(name)->GetComponent<widgets::TextElement>()->Text();
    }
    /// Taps add-to-bag and runs one frame: settling would let a whole flight run.
    void TapAdd() {
        harness_.Tap(*page_->Object()->FindDescendant(u"AddToBag"));
        harness_.RunFrames(1);
    }

    scene::LoopFrameSource frames_{harness_.GetScene().Frames()};
    std::shared_ptr<ShoppingCart> cart_ = std::make_shared<ShoppingCart>();
    ProductPresenter* page_ = nullptr;
    QStringList messages_;
};

TEST_F(ProductPresenterTest, ShowsTheProductWithItsPricesForTheQuantity) {
    // The key equals the image address that Coffee() sets, and the picture has to be there before
    // Init asks for it.
    pictures_[QStringLiteral("https://pictures.invalid/latte")] = Swatch(Qt::darkYellow);
    page_->Init(Coffee(650), Service::StoreType::PreOrder, std::nullopt);
    harness_.Settle();
    const QStringList texts = TextsUnder(page_->Object());
    EXPECT_TRUE(texts.contains("Oat latte"));
    // The product's details begin with a small letter; the screen capitalises the first one.
    EXPECT_TRUE(texts.contains("Large, with oat milk"));
    // Only the first line break is doubled, which sets the opening line apart; the later one stays
    // single.
    EXPECT_TRUE(texts.contains("Smooth espresso.\n\nSteamed oat milk.\nServed hot."));
    EXPECT_TRUE(texts.contains("-20 %"));
    EXPECT_TRUE(texts.contains("PRODUCT"));
    EXPECT_TRUE(texts.contains("TO GO")) << "the tab of the store's kind";
    EXPECT_EQ(Text(u"ProductPrice"), "5.20 €");
    EXPECT_EQ(Text(u"ProductOriginalPrice"), "6.50 €");
    EXPECT_FALSE(page_->Object()->FindDescendant(u"EightHours")->IsActiveInHierarchy());
    EXPECT_EQ(page_->AnalyticsName(), QStringLiteral("Product: Oat latte"));
    // Quantity starts at 1, so two taps make 3: 3 × 5.20 is 15.60 and 3 × 6.50 is 19.50. Both
    // prices follow the quantity.
    harness_.Tap(*page_->Object()->FindDescendant(u"Plus"));
    harness_.Tap(*page_->Object()->FindDescendant(u"Plus"));
    harness_.Settle();
    EXPECT_EQ(Text(u"ProductPrice"), "15.60 €");
    EXPECT_EQ(Text(u"ProductOriginalPrice"), "19.50 €");
    Grab("ProductPresenter-ToGo");

    ASSERT_TRUE(harness_.TapText("TO GO"));
    harness_.Settle();
    EXPECT_EQ(page_->ShownTab(), ProductPresenter::Tabs::TAB_PRE_ORDER);
    EXPECT_FALSE(page_->Object()->FindDescendant(u"ItemContent")->IsActiveInHierarchy());

    // A store of no kind has only the item tab; a product without discount has no badge.
    auto plain = Coffee();
    plain->description.clear();
    // The same screen is initialised again while it shows the pre-order tab with a discounted
    // product, so this also proves that the old badge, original price and tab choice do not
    // linger.
    page_->Init(plain, Service::StoreType::None, std::nullopt);
    harness_.Settle();
    EXPECT_TRUE(TextsUnder(page_->Object()->FindDescendant(u"TabBar")) == QStringList({"PRODUCT"}))
        << TextsUnder(page_->Object()->FindDescendant(u"TabBar")).join(u'|').toStdString();
    EXPECT_FALSE(page_->Object()->FindDescendant(u"DiscountBadge")->IsActiveInHierarchy());
    EXPECT_FALSE(page_->Object()->FindDescendant(u"ProductOriginalPrice")->IsActiveInHierarchy());
    EXPECT_EQ(page_->ShownTab(), ProductPresenter::Tabs::TAB_ITEM);
}

TEST_F(ProductPresenterTest, AddingFliesOnceAndRespectsTheLimit) {
    const auto coffee = Coffee();
    // The bag already holds 8 of the very product shown, so the limit has to count these and the
    // chosen quantity together.
    cart_->AddProduct(coffee, 8);
    page_->Init(coffee, Service::StoreType::PreOrder, std::nullopt);
    for (int i = 0; i < 2; ++i) {
        harness_.Tap(*page_->Object()->FindDescendant(u"Plus"));
    }
    harness_.Settle();
    TapAdd();  // 8 + 3 is more than 10
    EXPECT_EQ(messages_, QStringList({"You can have at most 10 of this product in your bag."}));
    EXPECT_FALSE(page_->IsFlying());
    EXPECT_EQ(cart_->ProductCount.Value(), 8);

    // Down from 3 to 2: 8 + 2 is exactly 10, which is still allowed.
    harness_.Tap(*page_->Object()->FindDescendant(u"Minus"));
    harness_.Settle();
    TapAdd();
    EXPECT_TRUE(page_->IsFlying());
    TapAdd();  // taps while the box flies add nothing
    // A few frames are not enough for the flight to end, so the count below is read while the box
    // is still in the air.
    harness_.RunFrames(4);
    EXPECT_EQ(cart_->ProductCount.Value(), 8);  // the product lands at the end of the flight
    harness_.Settle();
    EXPECT_FALSE(page_->IsFlying());
    EXPECT_EQ(cart_->ProductCount.Value(), 10);
    // After landing the quantity is back at 1 and the normal button face returns, ready for the
    // next product.
    EXPECT_EQ(Text(u"QuantityValue"), "1");
    EXPECT_TRUE(page_->Object()->FindDescendant(u"AddNormal")->IsActiveInHierarchy());
}

TEST_F(ProductPresenterTest, ABagOfAnotherKindRefusesTheProductBeforeItFlies) {
    // A lounge ticket makes the bag one of another kind than the to-go coffee.
    auto ticket = std::make_shared<LoungeProduct>();
    ticket->productId = 1;
    ticket->price = 3900;
    cart_->AddProduct(ticket, 1);
    page_->Init(Coffee(), Service::StoreType::PreOrder, std::nullopt);
    TapAdd();
    EXPECT_FALSE(page_->IsFlying());
    // Just the number of messages is checked, so the wording may change without breaking this
    // test.
    EXPECT_EQ(messages_.size(), 1);
    EXPECT_EQ(cart_->Products().size(), 1u);
    // A refusal must not leave the screen in its flying state, or this second tap would be ignored
    // and no second message would come.
    TapAdd();
    EXPECT_EQ(messages_.size(), 2);  // the button still works
}

}  // namespace
}  // namespace varnholm::testing
