/*
 * Declares a receipt screen that gets its widgets from the scene through required Qt properties
 * and its data through Init. The properties write straight into private pointers that start out
 * null, so no widget can be used before the scene has assigned it. The shown order, the QR flags
 * and the fetched code are held together as state, because the code may arrive later than the
 * order and must outlast a screen laid over the receipt. The fetch and its retry have a serial
 * disposable each, which keeps one subscription at a time. OpenParkingReceipt is the way in for
 * callers outside the class.
 */
#pragma once

#include "platform/rx/Disposable.h"
#include "platform/scene/ScenePtr.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/TextElement.h"
#include "platform/widgets/Toggle.h"
#include "services/models/QRCode.h"
#include "shell/localisation/LocalizedTextLabel.h"
#include "shell/screens/Presenter.h"

#include <QImage>

#include <memory>

namespace varnholm {

// A forward declaration is enough while the header only holds shared pointers to the order; code
// that reads the order's members has to include its full header.
class Order;

namespace shopping {
class ProgressView;
}

/// One paid parking order: its period, hall, prices, the orderer, the add-ons and the entry QR code,
/// fetched again from the backend when the order does not carry it.
class ParkingReceiptDetailsPresenter : public Presenter {
    Q_OBJECT
    Q_PROPERTY(varnholm::LocalizedTextLabel* title MEMBER _title REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* priceText MEMBER _priceText REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* parkingAreaText MEMBER _parkingAreaText REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* durationStartValue MEMBER _durationStartValue REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* durationEndValue MEMBER _durationEndValue REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* startTimeValueText MEMBER _startTimeValueText REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* endTimeValueText MEMBER _endTimeValueText REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* durationInfo MEMBER _durationInfo REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* durationInfoValue MEMBER _durationInfoValue REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* nameText MEMBER _nameText REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* referenceValue MEMBER _referenceValue REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* totalPrice MEMBER _totalPrice REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* carWashObject MEMBER _carWashObject REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* carWashPrice MEMBER _carWashPrice REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* carWashType MEMBER _carWashType REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* premiumLaneObject MEMBER _premiumLaneObject REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* premiumLanePrice MEMBER _premiumLanePrice REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* premiumLaneInfoButton MEMBER _premiumLaneInfoButton REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* dropdownObject MEMBER _dropdownObject REQUIRED)
    Q_PROPERTY(varnholm::widgets::Toggle* dropdownToggle MEMBER _dropdownToggle REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* dropdownArrow MEMBER _dropdownArrow REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* mainName MEMBER _mainName REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* nameContainer MEMBER _nameContainer REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* additionalName1 MEMBER _additionalName1 REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* additionalName2 MEMBER _additionalName2 REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* additionalName3 MEMBER _additionalName3 REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* additionalName4 MEMBER _additionalName4 REQUIRED)
    Q_PROPERTY(varnholm::widgets::Picture* qrCodeImage MEMBER _qrCodeImage REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* qrProgressViewContainer MEMBER _qrProgressViewContainer REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* qrInfoButton MEMBER _qrInfoButton REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* mapButton MEMBER _mapButton REQUIRED)

public:
    ParkingReceiptDetailsPresenter();

    /// Fills the screen from an order with a parking part.
    void Init(std::shared_ptr<Order> parkingOrder);
    void ShowQRCode(const QRCode& code);
    // Returns nothing, so a caller cannot take the code from the call itself; IsQrCodePending
    // tells whether one is still owed.
    void GetQRCode();
    void TogglePremiumPassengers(bool show);
    /// Back one screen, for a close button.
    void HideButtonPressed();

    rx::Observable<TransitionArgs> TransitionOut() override;
    // The parameter is an untyped std::any, so reading it takes a cast to the exact type the
    // closing screen stored.
    void OnNavigatedBack(IPresenter* previous, const std::any& parameter) override;

    // The reference is to the member itself: it is null before an order is set and follows a later
    // change of order. Copy the shared pointer to hold on to one particular order.
    const std::shared_ptr<Order>& ShownOrder() const { return order_; }
    /// Whether a QR fetch is still owed to the shown order.
    bool IsQrCodePending() const { return qrPending_; }

protected:
    void OnCreated() override;
    /// The screen is covered or left: a QR fetch still running ends here.
    void Hide() override;
    void OnDestroying() override;

private:
    shopping::ProgressView* QrProgressView();
    void ReleaseQrPicture();

    // The pointers from here to _mapButton are the storage behind the Q_PROPERTY lines. MEMBER
    // makes moc read and write the field by its name, so a renamed field needs its property line
    // changed too, and a new widget needs both a field and a property.
    LocalizedTextLabel* _title = nullptr;
    widgets::TextElement* _priceText = nullptr;
    widgets::TextElement* _parkingAreaText = nullptr;
    widgets::TextElement* _durationStartValue = nullptr;
    widgets::TextElement* _durationEndValue = nullptr;
    widgets::TextElement* _startTimeValueText = nullptr;
    widgets::TextElement* _endTimeValueText = nullptr;
    scene::SceneObject* _durationInfo = nullptr;
    widgets::TextElement* _durationInfoValue = nullptr;
    widgets::TextElement* _nameText = nullptr;
    widgets::TextElement* _referenceValue = nullptr;
    widgets::TextElement* _totalPrice = nullptr;
    scene::SceneObject* _carWashObject = nullptr;
    widgets::TextElement* _carWashPrice = nullptr;
    widgets::TextElement* _carWashType = nullptr;
    scene::SceneObject* _premiumLaneObject = nullptr;
    widgets::TextElement* _premiumLanePrice = nullptr;
    widgets::Button* _premiumLaneInfoButton = nullptr;
    scene::SceneObject* _dropdownObject = nullptr;
    widgets::Toggle* _dropdownToggle = nullptr;
    scene::SceneObject* _dropdownArrow = nullptr;
    widgets::TextElement* _mainName = nullptr;
    scene::SceneObject* _nameContainer = nullptr;
    // The additional names have four separate text elements instead of a list, so the layout has
    // fixed room: a fifth name would need another field, another property and another element in
    // the scene.
    widgets::TextElement* _additionalName1 = nullptr;
    widgets::TextElement* _additionalName2 = nullptr;
    widgets::TextElement* _additionalName3 = nullptr;
    widgets::TextElement* _additionalName4 = nullptr;
    widgets::Picture* _qrCodeImage = nullptr;
    scene::SceneObject* _qrProgressViewContainer = nullptr;
    widgets::Button* _qrInfoButton = nullptr;
    widgets::Button* _mapButton = nullptr;

    // Shared ownership keeps the order alive while the receipt shows it, even when the screen that
    // opened the receipt has let go of it.
    std::shared_ptr<Order> order_;
    scene::ScenePtr<scene::SceneObject> qrProgressObject_;
    bool hasQrPicture_ = false;
    // Owed and running are two different states: a code can still be owed while no request is
    // under way, for instance after Hide has ended the fetch. Keep this flag apart from
    // qrFetching_ for that reason.
    bool qrPending_ = false;
    bool qrFetching_ = false;
    /// The code fetched for the shown order, shown again when Back reveals the receipt.
    std::shared_ptr<QRCode> fetchedCode_;
    // Setting a new subscription disposes the one before it, so a repeated fetch does not leave
    // two answers competing. The disposables are declared after order_ and fetchedCode_ and are
    // therefore destroyed before them; keep them last.
    rx::SerialDisposable qrFetch_;
    rx::SerialDisposable qrRetry_;
    rx::CompositeDisposable buttons_;
};

/// Pushes the receipt of a paid parking order as an ordinary screen; checkout makes home the root first.
void OpenParkingReceipt(std::shared_ptr<Order> order);

}  // namespace varnholm
