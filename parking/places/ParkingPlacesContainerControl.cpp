/*
 * Shows the view model's parking tiles and covers them with a fading white overlay while a load
 * runs. SetBindingsOverride ties the model's loading, retry and tile properties to ShowLoading,
 * the error view and ShowTiles, and the retry action leads back to the model through ForceRetry.
 * Loading and retry share progressContainer_, so the end of the fade-out hides it only when no
 * retry is showing.
 */
#include "parking/places/ParkingPlacesContainerControl.h"

#include "parking/common/ParkingAnimations.h"
#include "parking/places/ParkingPlaceHost.h"
#include "platform/rx/DistinctUntilChanged.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Templates.h"
#include "shell/navigation/ViewManager.h"
#include "ui/progress/LoadingView.h"

namespace varnholm {

void ParkingPlacesContainerControl::OnCreated() {
    CustomControl::OnCreated();
    MakeProgressView();
}

void ParkingPlacesContainerControl::MakeProgressView() {
    // The template's parts join the scene after the control is created: the view is made once they have.
    if (progress_ || !progressContainer_ || !progressContainer_->GetScene()) {
        // Leaving early is normal here: OnCreated may come before the container is in a scene, and
        // SetBindingsOverride calls again. A view that already exists is kept, so repeated calls
        // add nothing.
        return;
    }
    progress_ = MakeLoadingView(
        progressContainer_, ColorName::QuendraDarkBlue,
        {QStringLiteral("Parking.SelectArea.Loading"), QString(), QStringLiteral("Parking.SelectArea.RetryInfo")},
        [this] {
            if (ViewModel()) {
                ViewModel()->ForceRetry();
            }
        },
        life_, QStringLiteral("ParkingPlacesContainerControl"));
    progressObject_ = progress_ ? progress_->Object() : nullptr;
}

void ParkingPlacesContainerControl::SetBindingsOverride(rx::CompositeDisposable& bindings) {
    // Comes before the subscriptions because their callbacks skip the progress view while
    // progress_ is null.
    MakeProgressView();
    const auto& model = ViewModel();
    // The handler holds the model weakly, so this subscription does not prolong its life.
    seeMapButton_->Clicked().Subscribe(bindings, [weak = std::weak_ptr(model)](const rx::Unit&) {
        const auto alive = weak.lock();
        if (alive && alive->SeeMapClickAction) {
            // The copy keeps the action whole even if the property is reassigned while it runs.
            const auto open = alive->SeeMapClickAction;
            open();
        }
    });
    (model->IsLoading.AsObservable() | rx::DistinctUntilChanged()).Subscribe(bindings, [this](bool loading) {
        ShowLoading(loading);
    });
    (model->IsRetryShowing.AsObservable() | rx::DistinctUntilChanged()).Subscribe(bindings, [this](bool retry) {
        if (!progress_) {
            return;
        }
        if (retry) {
            // An earlier fade-out may have switched the container off, so it is switched on before
            // the error view is shown.
            progressContainer_->SetActive(true);
            progress_->ShowErrorView();
        } else {
            progress_->HideErrorView();
        }
    });
    model->ListItemViewModels.Subscribe(
        bindings,
        [this](const std::vector<ParkingPlacesContainerControlViewModel::TilePtr>& tiles) { ShowTiles(tiles); });
}

void ParkingPlacesContainerControl::ShowLoading(bool loading) {
    if (loading) {
        overlay_->Object()->SetActive(true);
        progressContainer_->SetActive(true);
        // The fade starts from the overlay's present alpha: a load that begins while the overlay
        // is fading out at 0.4 goes from 0.4 up to 1 without a jump.
        ParkingAnimations::Value([this] { return overlay_->Color().alphaF(); },
                                 [this](double alpha) { overlay_->SetColor(QColor::fromRgbF(1, 1, 1, float(alpha))); },
                                 1, 0.3, QEasingCurve::Linear, overlayFade_);
        if (progress_) {
            progress_->ShowProgressAnimation();
        }
        return;
    }
    if (progress_) {
        progress_->HideProgressAnimation();
    }
    ParkingAnimations::Value([this] { return overlay_->Color().alphaF(); },
                             [this](double alpha) { overlay_->SetColor(QColor::fromRgbF(1, 1, 1, float(alpha))); }, 0,
                             0.3, QEasingCurve::Linear, overlayFade_)
        ->Then([guarded = scene::ScenePtr<scene::SceneObject>(overlay_->Object()), this] {
            // A new load may have begun during the fade, so the state is read again at its end;
            // the overlay then stays active for that load.
            if (guarded && ViewModel() && !ViewModel()->IsLoading.Value()) {
                guarded->SetActive(false);
                if (!ViewModel()->IsRetryShowing.Value()) {
                    progressContainer_->SetActive(false);
                }
            }
        });
}

void ParkingPlacesContainerControl::ShowTiles(
    const std::vector<ParkingPlacesContainerControlViewModel::TilePtr>& tiles) {
    // Each change of the list deals the places out again from the start of the pool; a tile for
    // which the pool gives no place is left out.
    placePool_->Reset<ParkingPlaceHost>();
    for (const auto& tile : tiles) {
        if (ParkingPlaceHost* place = placePool_->GetNextObject<ParkingPlaceHost>()) {
            // Active first: a tile built in an inactive place would be bound before it is created.
            place->Object()->SetActive(true);
            place->Initialize(tile);
        }
    }
}

void ParkingPlacesContainerControl::OnDestroying() {
    // The retry callback and the fade capture this control, so both groups end before the base
    // class tears it down.
    life_.Dispose();
    overlayFade_.Dispose();
    CustomControl::OnDestroying();
}

}  // namespace varnholm
