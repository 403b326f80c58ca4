/*
 * Swaps the control shown in a placeholder whenever its view model is set. The view factory builds
 * the control either inside the host or beside it, in which case the host's own object is
 * destroyed afterwards.
 */
#include "shell/binding/ContentHostControl.h"

#include "shell/navigation/ViewManager.h"
#include "shell/util/Debug.h"

namespace varnholm {

void ContentHostControl::SetViewModel(ViewModelPtr viewModel) {
    _viewModel = std::move(viewModel);
    Rebuild();
}

void ContentHostControl::OnCreated() {
    if (_viewModel && !_initialized) {
        Rebuild();
    }
}

void ContentHostControl::Rebuild() {
    _initialized = true;
    if (hosted_) {
        hosted_->Destroy();
    }
    // Cleared before the early returns, so no destroyed control is reported as hosted.
    hosted_ = nullptr;
    if (!_viewModel || !Object()) {
        return;
    }
    ViewFactory* factory = factory_;
    // Declared outside the branch to keep the manager alive while its factory is in use.
    std::shared_ptr<ViewManager> manager;
    if (!factory) {
        manager = ViewManager::Instance();
        factory = manager ? &manager->ViewFactory() : nullptr;
    }
    if (!factory) {
        Debug::LogError(QStringLiteral("ContentHostControl SetViewModel: No view factory"));
        return;
    }
    scene::SceneObject* built = nullptr;
    if (_shouldChildConsumeHost) {
        if (_resizeToChild) {
            Debug::LogWarning(QStringLiteral("_shouldChildConsumeHost and _resizeToChild should not both be enabled"));
        }
        built = factory->Instantiate(_viewModel, Object()->Parent());
        // Right after the host among its siblings, so the control takes over its position.
        built->SetSiblingIndex(Object()->SiblingIndex() + 1);
    } else {
        built = factory->Instantiate(_viewModel, Object());
        if (_resizeToChild) {
            Object()->SetSizeDelta(built->Size());
        }
    }
    hosted_ = built;
    if (_shouldChildConsumeHost) {
        // Comes last, because this component belongs to the object being destroyed.
        Object()->Destroy();
    }
}

}  // namespace varnholm
