/*
 * Fills the product page and carries a product from it into the bag. Init resets the page for each
 * product: picture, texts, tab bar, quantity and price, in an order that stops the previous
 * product's subscriptions before they can write to the new one. A tap on the add button goes
 * through AddToCart, which checks stock and kind of booking, then to Fly, which animates the box
 * and adds the product shortly before the end, and last to Land, which puts the box back for the
 * next flight. OpenProductPage fills the page first and then shows it.
 */
#include "shopping/product/ProductPresenter.h"

#include "shopping/common/ShoppingEnvironment.h"
#include "shopping/common/ShoppingTabBar.h"
#include "shopping/products/ProductListItemView.h"

#include "account/cart/ShoppingCart.h"
#include "platform/scene/SceneObject.h"
#include "platform/text/Format.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/ValueTween.h"
#include "shell/chrome/TitleBarOptions.h"
#include "shell/localisation/FormatManager.h"
#include "shell/localisation/LocalizationManager.h"
#include "shell/navigation/ViewManager.h"
#include "shell/popups/OverlayManager.h"
#include "shell/util/Debug.h"
#include "shell/util/RunningTweens.h"

namespace varnholm::shopping {

namespace {

// Without a localisation manager the key itself is shown.
QString Text(const QString& key) {
    const auto texts = LocalizationManager::Instance();
    return texts ? texts->Text(key) : key;
}

QString Price(Cents cents) {
    const auto formats = FormatManager::Instance();
    return formats ? formats->GetPriceString(cents, true) : QString::number(cents);
}

/// The first line, an empty line, then the rest; later line feeds stay as they are.
QString Paragraphs(const QString& description) {
    // "A\nB\nC" becomes "A\n\nB\nC": just the first feed is doubled. Text without a feed comes
    // back unchanged.
    const qsizetype feed = description.indexOf(u'\n');
    if (description.isEmpty() || feed < 0) {
        return description;
    }
    return text::Format(QStringLiteral("{0}\n\n{1}"), description.left(feed), description.mid(feed + 1));
}

}  // namespace

ProductPresenter::ProductPresenter() {
    auto options = std::make_shared<varnholm::TitleBarOptions>();
    options->TitleKey = QStringLiteral("Product.Title");
    options->ShowCart = true;
    SetTitleBarOptions(options);
}

void ProductPresenter::OnCreated() {
    // Remembered before any flight has moved the box; Land returns it to this place.
    boxHome_ = box_->AnchoredPosition();
    addButton_->Clicked().Subscribe(buttons_, [this](const rx::Unit&) {
        // A flight in progress shows the added state; taps then add nothing more.
        if (normalContent_->IsSelfActive() && !addedContent_->IsSelfActive()) {
            AddToCart();
        }
    });
}

void ProductPresenter::Init(std::shared_ptr<IProductBase> product, Service::StoreType storeKind,
                            std::optional<scene::Sprite> picture) {
    product_ = std::move(product);
    // A null product leaves the page as it was, but product_ is now empty, which is why
    // UpdatePrice, AddToCart and AnalyticsName test it.
    if (!product_) {
        return;
    }
    BuildTabBar(storeKind);

    // Ended before any new picture is set, or a late answer for the previous product would replace
    // it.
    download_.Dispose();
    if (picture) {
        picture_->SetSprite(*picture);  // the row's own picture: nothing is downloaded again
    } else {
        // Shown while the download runs, and kept when there is no address, the download fails or
        // the image is null.
        picture_->SetSource(defaultPicture_);
        const auto& load = ShoppingEnvironment::Current().loadPicture;
        if (load && !product_->ProductImageURL().isEmpty()) {
            download_ = load(product_->ProductImageURL())
                            .Subscribe(
                                [this](const std::optional<QImage>& image) {
                                    if (image && !image->isNull()) {
                                        picture_->SetTexture(scene::Texture(*image));
                                    }
                                },
                                [](rx::Error) {});
        }
    }
    const std::shared_ptr<DiscountDetails> discount = product_->DiscountDetails();
    // A discount without a text gets no badge, yet it may still carry an original price, which
    // UpdatePrice shows on its own.
    const bool hasBadge = discount && !discount->discountText.isEmpty();
    discountBadge_->SetActive(hasBadge);
    discountText_->SetText(hasBadge ? discount->discountText : QString());
    eightHoursPicture_->SetActive(storeKind == Service::StoreType::ClicknCollect);
    nameText_->SetText(product_->ProductName());
    detailsText_->SetText(FirstLetterUpper(product_->ProductDetails()));
    descriptionText_->SetText(Paragraphs(product_->ProductDescription()));
    UpdatePrice(1);

    // The old subscription goes before the selector is set up anew, so that this reset can't reach
    // UpdatePrice through it.
    quantity_.Dispose();
    quantitySelector_->Init(1, product_->MaxQuantity());
    quantity_ = quantitySelector_->CurrentNumber().Subscribe([this](int value) { UpdatePrice(value); });
    if (tabBar_) {
        tabBar_->Select(0);
    }
    // With no tab remembered, ToggleTab can't return early, so the contents are switched even if
    // the item tab was already showing.
    shownTab_.reset();
    ToggleTab(Tabs::TAB_ITEM);
}

void ProductPresenter::BuildTabBar(Service::StoreType storeKind) {
    // Cleared, not disposed of, because the same group takes the new tabs' subscriptions below.
    tabTaps_.Clear();
    // The existing bar is handed in for reuse; on the first call there is none yet.
    tabBar_ = EmptiedShoppingTabBar(tabBar_.get(), tabBarParent_);
    if (!tabBar_) {
        return;
    }
    const auto add = [this](const QString& id, const QString& labelKey, Tabs tab) {
        tabBar_->AddActionBarItemAsObservable(id, labelKey, true, QString())
            .Subscribe(tabTaps_, [this, tab](const rx::Unit&) { ToggleTab(tab); });
    };
    // Added first, so that it has index 0, the one Init selects.
    add(QStringLiteral("item"), QStringLiteral("Product.TabItemName"), Tabs::TAB_ITEM);
    switch (storeKind) {
    case Service::StoreType::ClicknCollect:
        add(QStringLiteral("cnc"), QStringLiteral("Product.TabClickNCollectName"), Tabs::TAB_CLICK_N_COLLECT);
        break;
    case Service::StoreType::PreOrder:
        add(QStringLiteral("togo"), QStringLiteral("Product.TabToGoName"), Tabs::TAB_PRE_ORDER);
        break;
    case Service::StoreType::Lounge:
        add(QStringLiteral("lounge"), QStringLiteral("Product.TabLoungeName"), Tabs::TAB_LOUNGE);
        break;
    // The page still works with the item tab alone.
    case Service::StoreType::None:
        Debug::LogWarningFormat(QStringLiteral("ProductPresenter Init: Unknown store type: {0}"),
                                {QString::number(static_cast<int>(storeKind))});
        break;
    }
}

void ProductPresenter::UpdatePrice(int quantity) {
    if (!product_) {
        return;
    }
    // Three pieces at 1250 cents show the price of 3750. An original price of 1500 is multiplied
    // the same way, to 4500, so the two stay comparable.
    priceText_->SetText(Price(Cents(quantity) * product_->ProductPrice()));
    const std::shared_ptr<DiscountDetails> discount = product_->DiscountDetails();
    const bool hasOriginal = discount && discount->originalPrice.has_value();
    originalPriceText_->Object()->SetActive(hasOriginal);
    originalPriceText_->SetText(hasOriginal ? Price(Cents(quantity) * *discount->originalPrice) : QString());
}

scene::SceneObject* ProductPresenter::TabContent(Tabs tab) const {
    switch (tab) {
    case Tabs::TAB_ITEM: return itemTab;
    case Tabs::TAB_CLICK_N_COLLECT: return CnCTab;
    case Tabs::TAB_PRE_ORDER: return toGoTab;
    case Tabs::TAB_LOUNGE: return loungeTab;
    }
    // Reached just for a value outside the enum; ToggleTab passes the four named ones and so needs
    // no null test.
    return nullptr;
}

void ProductPresenter::ToggleTab(Tabs tab) {
    if (shownTab_ == tab) {
        return;
    }
    // Goes through all four contents, not just the last one shown, so that exactly one is active
    // whatever the scene started with.
    for (const Tabs each : {Tabs::TAB_ITEM, Tabs::TAB_CLICK_N_COLLECT, Tabs::TAB_PRE_ORDER, Tabs::TAB_LOUNGE}) {
        TabContent(each)->SetActive(each == tab);
    }
    shownTab_ = tab;
}

void ProductPresenter::AddToCart() {
    if (!product_) {
        return;
    }
    // Product and quantity are taken at the tap. The flight keeps these copies, so a later Init or
    // a turn of the selector doesn't change what is added.
    const std::shared_ptr<IProductBase> product = product_;
    const int quantity = quantitySelector_->CurrentNumber().Value();
    const auto cart = ShoppingCart::Instance();
    if (!cart) {
        return;
    }
    const auto overlay = OverlayManager::Instance();
    if (!cart->CanAddProduct(*product, quantity)) {
        if (overlay) {
            overlay->ShowMessage(
                text::Format(Text(QStringLiteral("ProductPresenter.AvailabilityAlert.Text")), product->MaxQuantity()));
        }
        return;
    }
    const ShoppingCartType kind = cart->Type();
    // A bag of Unknown kind takes any product; otherwise the kinds must match.
    if (kind != ShoppingCartType::Unknown && kind != product->ShoppingCartProductType()) {
        // The bag holds a booking of another kind: nothing flies and nothing is added.
        if (overlay) {
            overlay->ShowMessage(Text(QStringLiteral("ProductPresenter.OtherKindAlert.Text")));
        }
        return;
    }
    Fly(product, quantity);
}

void ProductPresenter::Fly(const std::shared_ptr<IProductBase>& product, int quantity) {
    const ShoppingEnvironment& environment = ShoppingEnvironment::Current();
    scene::SceneObject* target = environment.cartButton ? environment.cartButton() : nullptr;
    const auto tweens = RunningTweens();
    // Holds the product by shared pointer and the quantity by value, since it runs long after this
    // method has returned.
    const auto add = [product, quantity, this] {
        if (const auto& highlight = ShoppingEnvironment::Current().highlightCart) {
            highlight();
        }
        if (const auto cart = ShoppingCart::Instance()) {
            cart->AddProduct(product, quantity);
        }
        quantitySelector_->Clear();
    };
    if (!tweens) {
        add();  // no animation runs here: the product goes straight into the bag
        return;
    }
    const QPointF from = box_->WorldPosition();
    // Without a bag button to aim at, the box flies a fixed way from its own place.
    const QPointF to = target ? target->WorldPosition() : from + QPointF(140, 460);
    auto sequence = tween::MakeSequence();
    const auto move =
        tween::To<QPointF>([this] { return box_->WorldPosition(); },
                           [this](const QPointF& p) { box_->SetWorldPosition(p); }, to, tween::Seconds(kFlightSeconds));
    move->SetFrom(from);
    move->SetEase(QEasingCurve::InQuad);
    const auto grow =
        tween::To<QPointF>([this] { return box_->LocalScale(); }, [this](const QPointF& s) { box_->SetLocalScale(s); },
                           QPointF(1.3, 1.3), tween::Seconds(kFlightSeconds * 0.3));
    const auto shrink =
        tween::To<QPointF>([this] { return box_->LocalScale(); }, [this](const QPointF& s) { box_->SetLocalScale(s); },
                           QPointF(0.35, 0.35), tween::Seconds(kFlightSeconds * 0.7));
    // With a flight of 0.9 s, the box grows to 1.3 until 0.27 s and then shrinks to 0.35 over the
    // remaining 0.63 s, while the move runs the whole time.
    sequence->Append(move).Insert(tween::Seconds(0), grow).Insert(tween::Seconds(kFlightSeconds * 0.3), shrink);
    // At 0.75 s, so the bag reacts just before the box arrives.
    sequence->InsertCallback(tween::Seconds(kFlightSeconds - 0.15), add);
    // Showing addedContent_ is also what makes the tap handler in OnCreated ignore further taps
    // until Land hides it.
    sequence->OnPlay([this] {
        addButton_->SetInteractable(false);
        box_->SetActive(true);
        addedContent_->SetActive(true);
    });
    sequence->OnComplete([this] { Land(); });
    if (const auto navigation = ViewManager::Instance()) {
        // Covers 1.9 s from now: the flight and a second to spare.
        navigation->AddTransition(navigation->GameTime() + kFlightSeconds + 1.0);  // smooth frames for the flight
    }
    // Set before Play, so that Land, which empties it, can't come first and leave IsFlying true
    // after the end.
    flight_ = sequence;
    flightHandle_ = tweens->Play(sequence);
}

void ProductPresenter::Land() {
    flight_.reset();
    addButton_->SetInteractable(true);
    addedContent_->SetActive(false);
    box_->SetActive(false);
    // The flight leaves the box small and over at the bag. The next one reads its start from the
    // box's current position, so both scale and place must be restored.
    box_->SetLocalScale(QPointF(1, 1));
    box_->SetAnchoredPosition(boxHome_);
}

std::optional<QString> ProductPresenter::AnalyticsName() const {
    return text::Format(QStringLiteral("Product: {0}"), product_ ? product_->ProductName() : QString());
}

rx::Observable<TransitionArgs> ProductPresenter::TransitionOut() {
    // Stopped first, or a picture arriving late would replace the default set below.
    download_.Dispose();
    // The picture may be the list row's own: it is let go, never destroyed.
    picture_->SetSource(defaultPicture_);
    addedContent_->SetActive(false);
    normalContent_->SetActive(true);
    return Presenter::TransitionOut();
}

void ProductPresenter::OnDestroying() {
    // The callbacks of the flight and the subscriptions hold a bare pointer to this page, so they
    // are ended before it goes.
    flightHandle_.Dispose();
    download_.Dispose();
    quantity_.Dispose();
    buttons_.Dispose();
    tabTaps_.Dispose();
}

void OpenProductPage(std::shared_ptr<IProductBase> product, Service::StoreType storeKind,
                     std::optional<scene::Sprite> picture) {
    const auto navigation = ViewManager::Instance();
    ProductPresenter* page = navigation ? navigation->GetPresenter<ProductPresenter>() : nullptr;
    if (!page) {
        return;
    }
    // Filled before it is added to the navigation, so the page doesn't come up with the previous
    // product.
    page->Init(std::move(product), storeKind, std::move(picture));
    navigation->AddContentPresenter(page, false);
}

}  // namespace varnholm::shopping
