#pragma once

#include "shell/util/IPoolable.h"
#include "shopping/offers/TimeOffer.h"

#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/TextElement.h"
#include "services/models/Order.h"
#include "services/models/Receipt.h"
#include "shell/localisation/LocalizedTextLabel.h"
#include "shell/screens/View.h"

#include <memory>
#include <optional>

namespace varnholm::shopping {

/// One row of the receipts list, and a banner of the offers strip: up to four header and value
/// lines chosen by the receipt's type. A tap opens the receipt's own screen, or the offer's.
class ReceiptView : public View, public IPoolable {
    Q_OBJECT
    Q_PROPERTY(varnholm::widgets::Picture* normalBackground MEMBER normalBackground_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* firstRowHeader MEMBER firstRowHeader_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* firstRowValue MEMBER firstRowValue_ REQUIRED)
    Q_PROPERTY(varnholm::LocalizedTextLabel* secondRowHeader MEMBER secondRowHeader_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* secondRowValue MEMBER secondRowValue_ REQUIRED)
    Q_PROPERTY(varnholm::LocalizedTextLabel* thirdRowHeader MEMBER thirdRowHeader_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* thirdRowValue MEMBER thirdRowValue_ REQUIRED)
    Q_PROPERTY(varnholm::LocalizedTextLabel* fourthRowHeader MEMBER fourthRowHeader_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* fourthRowValue MEMBER fourthRowValue_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* fourthRow MEMBER fourthRow_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* button MEMBER button_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* locationButton MEMBER locationButton_ REQUIRED)

public:
    /// Fills the row; one value, true when it could be filled. A failed services request fails it.
    rx::Observable<bool> Init(std::shared_ptr<Receipt> receipt);
    /// Fills a banner from an offer; reports true at once.
    rx::Observable<bool> Init(std::shared_ptr<TimeOffer> offer);
    void OpenReceiptDetails();
    void CustomizeViewForVoucher();
    void EnableLocationButton(bool value);
    /// Forgets the receipt or offer and gives the row its own look back.
    void ResetObject() override;

    const std::shared_ptr<Receipt>& GetReceipt() const { return receipt_; }

protected:
    void OnCreated() override;
    void OnDestroying() override { life_.Dispose(); }

private:
    void Fill(const std::vector<std::shared_ptr<Service>>& services);
    void FillParking();
    void FillVoucher();
    /// Keeps the template's own colours, which every reset gives back.
    void RememberLook();
    void SetLine(LocalizedTextLabel* header, widgets::TextElement* value, const QString& key, const QString& text);

    widgets::Picture* normalBackground_ = nullptr;
    widgets::TextElement* firstRowHeader_ = nullptr;
    widgets::TextElement* firstRowValue_ = nullptr;
    LocalizedTextLabel* secondRowHeader_ = nullptr;
    widgets::TextElement* secondRowValue_ = nullptr;
    LocalizedTextLabel* thirdRowHeader_ = nullptr;
    widgets::TextElement* thirdRowValue_ = nullptr;
    LocalizedTextLabel* fourthRowHeader_ = nullptr;
    widgets::TextElement* fourthRowValue_ = nullptr;
    scene::SceneObject* fourthRow_ = nullptr;
    widgets::Button* button_ = nullptr;
    widgets::Button* locationButton_ = nullptr;

    std::shared_ptr<Receipt> receipt_;
    std::shared_ptr<TimeOffer> offer_;
    /// The template's own look, given back on every reset.
    QColor background_;
    bool lookRemembered_ = false;
    std::vector<std::pair<widgets::TextElement*, QColor>> textColors_;
    rx::Disposable locationTap_;
    rx::CompositeDisposable life_;
};

/// The shop of a store receipt among the services: the store of the part's first line.
std::shared_ptr<Service> ShopOf(const Order& order, Receipt::ReceiptType type,
                                const std::vector<std::shared_ptr<Service>>& services);

}  // namespace varnholm::shopping
