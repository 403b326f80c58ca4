/*
 * Shows one store receipt: its shop, customer, totals and product lines. Init resets the page,
 * waits for the services and passes them to FillFromServices, which picks the store part of the
 * order, finds its shop and fills the texts. The product lines come last, with the content hidden
 * behind the progress view until each has reported. The subscriptions sit in members that Reset
 * empties, so answers meant for an earlier receipt do not reach the page. storeOrder_ points into
 * the order held by receipt_, and the two are set and cleared together.
 */
#include "shopping/receipts/StoreReceiptDetailsPresenter.h"

#include "shopping/common/ShoppingEnvironment.h"
#include "shopping/receipts/ReceiptProductItemView.h"
#include "shopping/receipts/ReceiptTypeName.h"
#include "shopping/receipts/ReceiptView.h"

#include "platform/rx/CombineLatest.h"
#include "platform/rx/Do.h"
#include "platform/rx/Take.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Templates.h"
#include "platform/text/Format.h"
#include "platform/widgets/AppMarkup.h"
#include "services/session/ErrorText.h"
#include "shell/chrome/TitleBarOptions.h"
#include "shell/localisation/LocalizationManager.h"
#include "shell/navigation/ViewManager.h"
#include "shell/util/Debug.h"

namespace varnholm::shopping {

namespace {

QString Text(const QString& key) {
    const auto texts = LocalizationManager::Instance();
    return texts ? texts->Text(key) : key;
}

/// The store part that the receipt is about: its own kind's part, so that an order with two store
/// parts shows the right one, then any store part.
const IStoreOrder* StorePartOf(const Order& order, Receipt::ReceiptType type) {
    // The receipt's own part wins when it exists. With a LOUNGE receipt and an order that has only
    // a PreOrder, the case breaks out and the tests below return the PreOrder. The result is null
    // only if the order has none of the three parts.
    switch (type) {
    case Receipt::ReceiptType::CLICK_N_COLLECT:
        if (order.ClickAndCollectOrder)
            return order.ClickAndCollectOrder.get();
        break;
    case Receipt::ReceiptType::PRE_ORDER:
        if (order.PreOrder)
            return order.PreOrder.get();
        break;
    case Receipt::ReceiptType::LOUNGE:
        if (order.LoungeOrder)
            return order.LoungeOrder.get();
        break;
    default: break;
    }
    if (order.ClickAndCollectOrder)
        return order.ClickAndCollectOrder.get();
    if (order.PreOrder)
        return order.PreOrder.get();
    return order.LoungeOrder.get();
}

}  // namespace

StoreReceiptDetailsPresenter::StoreReceiptDetailsPresenter() {
    SetTitleBarOptions(std::make_shared<varnholm::TitleBarOptions>());
}

// An unsupported type is logged but still gets a general title, so the page can open.
QString StoreReceiptDetailsPresenter::TitleKeyFor(Receipt::ReceiptType type) {
    switch (type) {
    case Receipt::ReceiptType::CLICK_N_COLLECT: return QStringLiteral("ClickNCollectReceiptDetails.Title");
    case Receipt::ReceiptType::PRE_ORDER: return QStringLiteral("PreOrderReceiptDetails.Title");
    case Receipt::ReceiptType::LOUNGE: return QStringLiteral("LoungeReceiptDetails.Title");
    default: break;
    }
    Debug::LogErrorFormat(QStringLiteral("StoreReceiptDetailsPresenter unsupported receipt type: {0}"),
                          {ReceiptTypeName(type)});
    return QStringLiteral("StoreReceiptDetails.Title");
}

QString StoreReceiptDetailsPresenter::AnalyticsNameFor(Receipt::ReceiptType type) {
    switch (type) {
    case Receipt::ReceiptType::CLICK_N_COLLECT: return QStringLiteral("Click'n'Collect Receipt");
    case Receipt::ReceiptType::PRE_ORDER: return QStringLiteral("To Go Receipt");
    case Receipt::ReceiptType::LOUNGE: return QStringLiteral("Lounge Receipt");
    default: break;
    }
    Debug::LogErrorFormat(QStringLiteral("StoreReceiptDetailsPresenter unsupported receipt type: {0}"),
                          {ReceiptTypeName(type)});
    return QStringLiteral("Unknown Receipt");
}

// Reset clears the receipt, so before Init and after leaving the page this gives "Unknown
// Receipt".
std::optional<QString> StoreReceiptDetailsPresenter::AnalyticsName() const {
    return receipt_ ? AnalyticsNameFor(receipt_->Type) : QStringLiteral("Unknown Receipt");
}

void StoreReceiptDetailsPresenter::OnCreated() {
    redeemButton_->Clicked().Subscribe(life_, [this](const rx::Unit&) { RedeemButtonPressed(); });
    openMapButton_->Clicked().Subscribe(life_, [this](const rx::Unit&) { MapButtonPressed(); });
}

// Loads the page for a receipt. A false flag leaves the shop's picture or the product lines
// standing: Reset does not clear them and the fill does not load them again.
void StoreReceiptDetailsPresenter::Init(std::shared_ptr<Receipt> receipt, bool loadStoreImage,
                                        bool loadProductDetails) {
    // Must come before receipt_ is set, because Reset clears it.
    Reset(loadStoreImage, loadProductDetails);
    receipt_ = std::move(receipt);
    const auto& services = ShoppingEnvironment::Current().services;
    ModelRepository<Service, QString>* repository = services ? services() : nullptr;
    if (ProgressView* progress = ReceiptProgress()) {
        progress->ShowProgressAnimation();
    }
    // Without a receipt or a repository there is nothing to wait for, and the error view replaces
    // the progress animation at once.
    if (repository && receipt_) {
        services_.Set(
            (repository->GetOrFetchAll(false) | rx::Take(1))
                .Subscribe(
                    [this, loadStoreImage, loadProductDetails](const std::vector<std::shared_ptr<Service>>& all) {
                        // Hidden before the fill and not after it, since the fill may show the
                        // progress view again for the product lines or turn it into the error
                        // view.
                        if (ProgressView* progress = ReceiptProgress()) {
                            progress->Hide();
                        }
                        FillFromServices(all, loadStoreImage, loadProductDetails);
                    },
                    [this](const rx::Error& error) {
                        Debug::LogErrorFormat(QStringLiteral("StoreReceiptDetailsPresenter Init: Failed to "
                                                             "retrieve Vesk services. Error: {0}"),
                                              {ErrorText(error)});
                        ShowReceiptError();
                    }));
    } else {
        ShowReceiptError();
    }
    // Reached on the error path too, and without waiting for the services.
    if (const auto& publish = ShoppingEnvironment::Current().publishReceiptOpened) {
        publish();
    }
}

void StoreReceiptDetailsPresenter::Reset(bool resetStoreImage, bool resetProductInformation) {
    // These are emptied with Set because the page will be filled again; Dispose is kept for
    // OnDestroying. Doing it first keeps a late answer from writing to a page that is being
    // cleared.
    services_.Set(rx::Disposable());
    refetch_.Set(rx::Disposable());
    validityTimerStream_.Set(rx::Disposable());
    redeemTimerStream_.Set(rx::Disposable());
    if (receiptProgress_) {
        receiptProgress_->Hide();
    }
    if (redeemProgress_) {
        redeemProgress_->Hide();
    }
    if (resetProductInformation) {
        // The wait for the lines ends before the pools are reset, otherwise its completion could
        // show the content again for a receipt that is gone.
        lines_.Set(rx::Disposable());
        productPool_->Reset<ReceiptProductItemView>();
        loungeProductPool_->Reset<ReceiptProductItemView>();
    }
    if (resetStoreImage) {
        // Stopped before the default picture is set, so that a late download cannot replace it.
        download_.Set(rx::Disposable());
        shopPicture_->SetSource(defaultPicture_);
    }
    // These containers belong to particular kinds of receipt. They all start hidden, and Populate
    // switches on what its kind needs.
    for (scene::SceneObject* part : {timeContainer_, redeemedTimestampContainer_, redeemContentContainer_,
                                     validityLeftTimeContainer_, statusValueContainer_, loungeInstructionsContainer_}) {
        part->SetActive(false);
    }
    receipt_.reset();
    // A plain pointer into the order that receipt_ kept alive, so it must not outlast it.
    storeOrder_ = nullptr;
}

// Needs receipt_ and its order. The steps build on each other: the part leads to the shop, and the
// shop to the texts and the product lines. If the part or the shop is missing, it leaves before
// the content is shown.
void StoreReceiptDetailsPresenter::FillFromServices(const std::vector<std::shared_ptr<Service>>& services,
                                                    bool loadStoreImage, bool loadProductDetails) {
    const Order& order = *receipt_->Order;
    const Receipt::ReceiptType type = receipt_->Type;
    needsReload_ = type == Receipt::ReceiptType::PRE_ORDER;
    storeOrder_ = StorePartOf(order, type);
    const auto navigation = ViewManager::Instance();
    // An order without a store part has nothing to show here, so the user is sent to the
    // bookmarked page.
    if (!storeOrder_) {
        Debug::LogError(QStringLiteral("StoreReceiptDetailsPresenter Init: TrevalisOrder doesn't contain store order"));
        if (navigation) {
            navigation->GoToBookmark(PresenterBookmark::PRE_ORDER_RECEIPT_BOOKMARK, navigation->HomePresenterType(),
                                     false);
        }
        return;
    }
    auto options = std::make_shared<varnholm::TitleBarOptions>();
    options->TitleKey = TitleKeyFor(type);
    SetTitleBarOptions(options);

    // The kind of the part actually shown, which differs from the receipt's type when StorePartOf
    // fell back: a CLICK_N_COLLECT receipt whose order has only a LoungeOrder gives LOUNGE.
    // storeOrder_ is not null here, so it cannot match a part that is missing.
    const Receipt::ReceiptType partType = storeOrder_ == order.PreOrder.get() ? Receipt::ReceiptType::PRE_ORDER
                                          : storeOrder_ == order.LoungeOrder.get()
                                              ? Receipt::ReceiptType::LOUNGE
                                              : Receipt::ReceiptType::CLICK_N_COLLECT;
    // Asks with the part's kind; with the receipt's type, ShopOf would find no part after a
    // fallback and return null.
    shop_ = ShopOf(order, partType, services);
    if (!shop_) {
        // Without its shop the receipt cannot be read: the same state as a failed services request.
        Debug::LogErrorFormat(QStringLiteral("StoreReceiptDetailsPresenter Init: No shop for order {0}"),
                              {QString::number(order.OrderId)});
        ShowReceiptError();
        return;
    }
    // Background and title follow the receipt's type, while the shop and Populate follow the part.
    voucherBackground_->SetActive(type == Receipt::ReceiptType::PRE_ORDER);
    normalBackground_->SetActive(type != Receipt::ReceiptType::PRE_ORDER);
    const AirportService& about = shop_->UnderlyingService();
    shopNameTextHeader_->SetText(about.Name);
    locationText_->SetText(about.Name + QStringLiteral(", ") + about.Location);
    totalPriceValueHeader_->SetText(order.TotalPriceString());
    nameText_->SetText(order.FirstNames + u' ' + order.LastName);
    orderNumberValue_->SetText(order.OrderReferenceString());
    // The total includes VAT, so the net amount is the difference: 1190 cents with 190 VAT are
    // shown as 1000, 190 and 1190.
    orderSummaryView_->UpdateInformation(order.TotalPrice - order.TotalVat, order.TotalVat, order.TotalPrice);

    const auto& load = ShoppingEnvironment::Current().loadPicture;
    // Only the first image is used. If it is missing or fails to load, the picture stays as it was
    // and the receipt is still shown.
    if (loadStoreImage && load && !about.Images.empty()) {
        download_.Set(load(about.Images.front())
                          .Subscribe(
                              [this](const std::optional<QImage>& image) {
                                  if (image && !image->isNull()) {
                                      shopPicture_->SetTexture(scene::Texture(*image));
                                  }
                              },
                              [](rx::Error) {}));
    }
    shopNameText_->SetText(about.Name);
    // Only the app's underline is markup: the label and the location are quoted, so their tags stay text.
    shopLocationText_->SetMarkup(
        text::Format(QStringLiteral("{0}: <u>{1}</u>"),
                     widgets::AppMarkup::Quote(Text(QStringLiteral("StoreReceiptDetails.ShopContent.LocationLabel"))),
                     widgets::AppMarkup::Quote(about.Location)));
    shopOpeningHoursText_->SetText(
        text::Format(QStringLiteral("{0}: {1}"),
                     Text(QStringLiteral("StoreReceiptDetails.ShopContent.OpeningHoursLabel")), about.OpeningHours));
    shopPhoneNumberText_->SetText(text::Format(QStringLiteral("{0}: {1}"),
                                               Text(QStringLiteral("StoreReceiptDetails.ShopContent.PhoneNumberLabel")),
                                               about.PhoneNumber));
    // Logs only; the part found for the receipt is still shown.
    if (type != Receipt::ReceiptType::LOUNGE && type != Receipt::ReceiptType::PRE_ORDER &&
        type != Receipt::ReceiptType::CLICK_N_COLLECT) {
        Debug::LogErrorFormat(QStringLiteral("StoreReceiptDetails: unsupported receipt type: {0}"),
                              {ReceiptTypeName(type)});
    }
    // The dereferences rely on partType having been read off a part that exists, with click and
    // collect as the remaining case.
    switch (partType) {
    case Receipt::ReceiptType::LOUNGE: Populate(*order.LoungeOrder); break;
    case Receipt::ReceiptType::PRE_ORDER: Populate(*order.PreOrder); break;
    default: Populate(*order.ClickAndCollectOrder); break;
    }
    // Needed for a fill without product details; with them, the content is hidden again until the
    // lines are ready.
    contentView_->SetActive(true);
    if (loadProductDetails) {
        LoadReceiptProductItemViews(shop_->Type());
    }
}

// The time container was hidden by Reset and is switched on together with its label and text.
void StoreReceiptDetailsPresenter::Populate(const ClickAndCollectOrder& part) {
    locationLabelText_->SetLocalizedKey(QString::fromLatin1(PickupPointLocalizedKey));
    timeContainer_->SetActive(true);
    timeLabelText_->SetLocalizedKey(QString::fromLatin1(PickupTimeLocalizedKey));
    timeText_->SetText(part.PickupTimeString());
}

// Uses the same location and time fields as click and collect, under other labels, and adds the
// instructions shown for lounges alone.
void StoreReceiptDetailsPresenter::Populate(const LoungeOrder& part) {
    loungeInstructionsContainer_->SetActive(true);
    locationLabelText_->SetLocalizedKey(QString::fromLatin1(LocationLocalizedKey));
    timeContainer_->SetActive(true);
    timeLabelText_->SetLocalizedKey(QString::fromLatin1(VisitTimeLocalizedKey));
    timeText_->SetText(part.VisitTimeString());
}

// Builds one view for each order line and shows the content once they have all reported. Lounges
// have a pool and container of their own; the shop's type picks one, and the other container is
// hidden.
void StoreReceiptDetailsPresenter::LoadReceiptProductItemViews(Service::StoreType type) {
    productPool_->Container()->SetActive(type != Service::StoreType::Lounge);
    loungeProductPool_->Container()->SetActive(type == Service::StoreType::Lounge);
    ObjectPooler* pool = type == Service::StoreType::Lounge ? loungeProductPool_ : productPool_;
    // Gives back the lines of an earlier fill, which would otherwise stay in front of the new
    // ones.
    pool->Reset<ReceiptProductItemView>();
    std::vector<rx::Observable<bool>> lines;
    for (const IOrderDetails* line : storeOrder_ ? storeOrder_->OrderDetails() : std::vector<const IOrderDetails*>{}) {
        // An empty line, or a pool that has no view to give, is skipped and does not hold up the
        // rest.
        ReceiptProductItemView* view = line ? pool->GetNextObject<ReceiptProductItemView>() : nullptr;
        if (view) {
            // The order goes along as the owner, since the product is a plain pointer. Init fills
            // nothing yet; that happens when the combined stream below is subscribed.
            lines.push_back(view->Init(line->Quantity(), line->Product(), receipt_->Order));
            view->Object()->SetActive(true);
        }
    }
    contentView_->SetActive(false);
    if (ProgressView* progress = ReceiptProgress()) {
        progress->ShowProgressAnimation();
    }
    const auto done = [this] {
        if (ProgressView* progress = ReceiptProgress()) {
            progress->Hide();
        }
        contentView_->SetActive(true);
    };
    // Combining no streams would deliver no value, and the content would stay hidden behind the
    // progress view.
    if (lines.empty()) {
        done();
        return;
    }
    // The first combined value comes when every line has reported, and one is enough. The values
    // are ignored: with true, false and true the page is still shown, and the line without its
    // picture keeps the default one.
    lines_.Set((rx::CombineLatest(std::move(lines)) | rx::Take(1))
                   .Subscribe([done](const std::vector<bool>&) { done(); },
                              [this](const rx::Error& error) {
                                  Debug::LogErrorFormat(QStringLiteral("StoreReceiptDetailsPresenter "
                                                                       "LoadReceiptProductItemViews: Failed to load "
                                                                       "receipt item views. Error: {0}"),
                                                        {ErrorText(error)});
                                  ShowReceiptError();
                              }));
}

// Content and error view exclude each other, so the content is hidden first. Used when the
// services, the shop or the product lines fail.
void StoreReceiptDetailsPresenter::ShowReceiptError() {
    contentView_->SetActive(false);
    if (ProgressView* progress = ReceiptProgress()) {
        progress->ShowErrorView();
    }
}

void StoreReceiptDetailsPresenter::MapButtonPressed() {
    // Does nothing until a fill has found a shop.
    if (const auto& show = ShoppingEnvironment::Current().showServiceOnMap; show && shop_) {
        show(shop_);
    }
}

rx::Observable<TransitionArgs> StoreReceiptDetailsPresenter::TransitionOut() {
    // Clears everything, picture and lines included, as soon as the page starts to leave, so no
    // load goes on for a page that is no longer shown.
    Reset(true, true);
    return Presenter::TransitionOut();
}

// The callbacks capture this, so their subscriptions have to end before the presenter is gone.
void StoreReceiptDetailsPresenter::OnDestroying() {
    services_.Dispose();
    refetch_.Dispose();
    lines_.Dispose();
    download_.Dispose();
    validityTimerStream_.Dispose();
    redeemTimerStream_.Dispose();
    redemptions_.Dispose();
    life_.Dispose();
}

}  // namespace varnholm::shopping
