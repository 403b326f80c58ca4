/*
 * Declares a tile control that is filled from a view model and tracks its picture loads and its
 * tap subscriptions separately, because the two have different lifetimes.
 */
#pragma once

#include "ui/controls/GraphicAspectRatioFitter.h"
#include "ui/controls/NavigationTileControlVM.h"

#include "shell/binding/CustomControl.h"
#include "shell/localisation/LocalizedTextLabel.h"

#include "platform/widgets/Button.h"

namespace varnholm {

/// A tile that leads somewhere: a picture cropped to the tile, a title, a description and a button.
class NavigationTileControl : public CustomControl<NavigationTileControlVM> {
    Q_OBJECT
    Q_PROPERTY(varnholm::GraphicAspectRatioFitter* imageFitter MEMBER imageFitter_ REQUIRED)
    Q_PROPERTY(varnholm::LocalizedTextLabel* title MEMBER title_ REQUIRED)
    Q_PROPERTY(varnholm::LocalizedTextLabel* description MEMBER description_ REQUIRED)
    Q_PROPERTY(varnholm::LocalizedTextLabel* buttonText MEMBER buttonText_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* button MEMBER button_ REQUIRED)

protected:
    void SetBindingsOverride(rx::CompositeDisposable& bindings) override;
    void OnShown() override;
    void OnHidden() override;
    void OnDestroying() override;

private:
    // Starts a load and returns at once; without a scene it does nothing. A result without a
    // texture leaves the present picture in place.
    void LoadPicture(const QString& path);

    GraphicAspectRatioFitter* imageFitter_ = nullptr;
    LocalizedTextLabel* title_ = nullptr;
    LocalizedTextLabel* description_ = nullptr;
    LocalizedTextLabel* buttonText_ = nullptr;
    widgets::Button* button_ = nullptr;
    // Number of the latest load; an answer that carries an older number is ignored.
    std::uint64_t load_ = 0;
    // Disposed only at destruction, so hiding the tile does not end a load.
    rx::CompositeDisposable loads_;
    // Emptied in OnHidden, so a tile shown again runs its action once per tap and not once for
    // each showing.
    rx::CompositeDisposable taps_;
};

}  // namespace varnholm
