/*
 * Binds one add-on tile to its view model: texts, price, picture size, enabled state and picture
 * source flow from the model's properties to the widgets, and a click travels back to the model's
 * OnClick.
 */
#include "parking/addons/ParkingAddonButtonControl.h"

#include "platform/rx/CombineLatest.h"
#include "platform/rx/DistinctUntilChanged.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "shell/util/Debug.h"

namespace varnholm {

void ParkingAddonButtonControl::SetBindingsOverride(rx::CompositeDisposable& bindings) {
    const auto& model = ViewModel();
    model->AddonTitleKey.Subscribe(bindings, [this](const QString& key) { _addonTitle->SetLocalizedKey(key); });
    model->AddonDescriptionKey.Subscribe(bindings,
                                         [this](const QString& key) { _addonDescription->SetLocalizedKey(key); });
    model->PriceString.Subscribe(bindings, [this](const QString& price) {
        // A blank price, including one of spaces only, switches the whole price object off.
        _price->Object()->SetActive(!price.trimmed().isEmpty());
        _price->SetText(price);
    });
    rx::CombineLatest(model->PreferredImageWidth.AsObservable(), model->PreferredImageHeight.AsObservable())
        .Subscribe(bindings, [this](const std::tuple<float, float>& size) {
            const auto [width, height] = size;
            // The container keeps its own width and takes only the height. With a container 300
            // wide and a preferred size of 120 by 80, it becomes 300 by 80 and the image 120 by
            // 80.
            _imageContainerRect->SetSizeDelta(QPointF(_imageContainerRect->SizeDelta().x(), height));
            _imageRect->SetSizeDelta(QPointF(width, height));
        });
    _buttonComponent->Clicked().Subscribe(bindings, [weak = std::weak_ptr(model)](const rx::Unit&) {
        const auto alive = weak.lock();
        if (alive && alive->OnClick) {
            // Called through a copy, since the click may replace OnClick or release the tile while
            // it runs.
            const auto click = alive->OnClick;
            click();
        }
    });
    (model->IsEnabled.AsObservable() | rx::DistinctUntilChanged()).Subscribe(bindings, [this](bool enabled) {
        _buttonComponent->SetInteractable(enabled);
        _shadowObject->SetActive(enabled);
    });
    model->BackgroundImagePath.Subscribe(bindings, [this](const QString& path) {
        if (path.trimmed().isEmpty() || !_imageComponent) {
            return;
        }
        // An unknown path is logged and the picture keeps its previous source.
        if (!GetScene() || !GetScene()->GetResources().Exists(path)) {
            Debug::Log(QStringLiteral("Failed to load sprite at ") + path + QStringLiteral(" for a ButtonControl."));
            return;
        }
        _imageComponent->SetSource(path);
    });
}

}  // namespace varnholm
