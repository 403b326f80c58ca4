/*
 * Declares the view side of the hall list, whose scene parts are filled in through the required
 * properties. ShowTiles and ShowLoading are driven by the subscriptions made in
 * SetBindingsOverride, while MakeProgressView may run more than once before it succeeds.
 */
#pragma once

#include "parking/places/ParkingPlacesContainerControlViewModel.h"
#include "platform/scene/ScenePtr.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Picture.h"
#include "shell/binding/CustomControl.h"
#include "shell/util/ObjectPooler.h"

#include <vector>

namespace varnholm {

class ProgressView;

/// The hall list: one tile per hall, the loading overlay with its retry, and the see-map button.
class ParkingPlacesContainerControl : public CustomControl<ParkingPlacesContainerControlViewModel> {
    Q_OBJECT
    Q_PROPERTY(varnholm::ObjectPooler* placePool MEMBER placePool_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* progressContainer MEMBER progressContainer_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::Picture* overlay MEMBER overlay_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* seeMapButton MEMBER seeMapButton_ REQUIRED)

protected:
    void OnCreated() override;
    void SetBindingsOverride(rx::CompositeDisposable& bindings) override;
    void OnDestroying() override;

private:
    void ShowTiles(const std::vector<ParkingPlacesContainerControlViewModel::TilePtr>& tiles);
    void MakeProgressView();
    void ShowLoading(bool loading);

    ObjectPooler* placePool_ = nullptr;
    scene::SceneObject* progressContainer_ = nullptr;
    widgets::Picture* overlay_ = nullptr;
    widgets::Button* seeMapButton_ = nullptr;
    // Null until progressContainer_ is in a scene, so test it before use.
    ProgressView* progress_ = nullptr;
    scene::ScenePtr<scene::SceneObject> progressObject_;
    // Bound to the control's life and not to one binding: it is handed to the progress view and
    // ends in OnDestroying.
    rx::CompositeDisposable life_;
    // Shared by the fade-in and the fade-out of the overlay.
    rx::CompositeDisposable overlayFade_;
};

}  // namespace varnholm
