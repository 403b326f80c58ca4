/*
 * Declares the tile's control and the widgets its template must supply. The QML template fills the
 * pointers through the required properties, and the bindings then write to them from the tile's
 * view model.
 */
#pragma once

#include "parking/addons/ParkingAddonButtonVM.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/TextElement.h"
#include "shell/binding/CustomControl.h"
#include "shell/localisation/LocalizedTextLabel.h"

namespace varnholm {

/// One add-on tile: its picture, title, description and price; greyed out while disabled.
class ParkingAddonButtonControl : public CustomControl<ParkingAddonButtonVM> {
    Q_OBJECT
    Q_PROPERTY(varnholm::widgets::Picture* imageComponent MEMBER _imageComponent REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* buttonComponent MEMBER _buttonComponent REQUIRED)
    Q_PROPERTY(varnholm::LocalizedTextLabel* addonTitle MEMBER _addonTitle REQUIRED)
    Q_PROPERTY(varnholm::LocalizedTextLabel* addonDescription MEMBER _addonDescription REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* price MEMBER _price REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* imageContainerRect MEMBER _imageContainerRect REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* imageRect MEMBER _imageRect REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* shadowObject MEMBER _shadowObject REQUIRED)

protected:
    // Dereferences the widget pointers, so they must be set before it runs.
    void SetBindingsOverride(rx::CompositeDisposable& bindings) override;

private:
    // Raw pointers to objects of the template; nothing in this class deletes them.
    widgets::Picture* _imageComponent = nullptr;
    widgets::Button* _buttonComponent = nullptr;
    LocalizedTextLabel* _addonTitle = nullptr;
    LocalizedTextLabel* _addonDescription = nullptr;
    widgets::TextElement* _price = nullptr;
    // Receives only the preferred height; the image below receives width and height.
    scene::SceneObject* _imageContainerRect = nullptr;
    scene::SceneObject* _imageRect = nullptr;
    // Shown only while the tile is enabled.
    scene::SceneObject* _shadowObject = nullptr;
};

}  // namespace varnholm
