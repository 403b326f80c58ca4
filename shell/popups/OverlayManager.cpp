/*
 * Takes each popup from its view model's opening to the removal of its view, with one Entry per
 * popup. Show passes an entry to Open, which builds the view and registers a Back override once
 * the view model raises Opened. The closing event leads to OnClosing, which withdraws the
 * override, plays the close animation if there is one, destroys the view, finishes the handle and
 * removes the entry.
 */
#include "shell/popups/OverlayManager.h"

#include "shell/util/ManagerRegistry.h"

namespace varnholm {

OverlayManager::OverlayManager(std::shared_ptr<ViewManager> viewManager) : viewManager_(std::move(viewManager)) {}

OverlayManager::~OverlayManager() {
    *alive_ = false;
    const auto viewManager = viewManager_.lock();
    for (const auto& entry : openPopups_) {
        if (viewManager && entry->backOverride) {
            viewManager->TryRemoveBackNavigationOverride(entry->backOverride);
        }
    }
}

std::shared_ptr<OverlayManager> OverlayManager::Instance() {
    ManagerRegistry* registry = ManagerRegistry::Current();
    return registry ? registry->Get<OverlayManager>() : nullptr;
}

// Skips closing entries, so showing the same view model again during its close animation makes a
// new entry with its own handle.
std::shared_ptr<OverlayManager::Entry> OverlayManager::FindOpen(const IPopupViewModel* viewModel) const {
    for (const auto& entry : openPopups_) {
        if (entry->viewModel.get() == viewModel && !entry->closing) {
            return entry;
        }
    }
    return nullptr;
}

void OverlayManager::Open(const std::shared_ptr<Entry>& entry) {
    bool built = false;
    // The handler refers to the local built, which works because the subscription is dropped
    // before this method returns. An Opened raised later therefore builds nothing.
    entry->opened = entry->viewModel->Opened().Subscribe([this, &built, weak = std::weak_ptr(entry)](const rx::Unit&) {
        const auto opened = weak.lock();
        if (!opened || built) {
            return;
        }
        built = true;
        opened->opened.Dispose();
        QObject* view = environment_.buildView ? environment_.buildView(opened->viewModel) : nullptr;
        opened->view = view;
        opened->control = view && environment_.popupControlOf ? environment_.popupControlOf(view) : nullptr;
        opened->backOverride =
            std::make_shared<const std::function<void()>>([popup = std::weak_ptr(opened->viewModel)] {
                if (const auto alive = popup.lock()) {
                    alive->OnBackPressed();
                }
            });
        if (const auto viewManager = viewManager_.lock()) {
            viewManager->AddBackNavigationOverride(opened->backOverride);
        }
        openPopups_.push_back(opened);
        if (opened->control) {
            opened->control->OpenAnimation();
        }
    });
    entry->viewModel->Open();
    entry->opened.Dispose();
}

void OverlayManager::OnClosing(const std::shared_ptr<Entry>& entry, const std::any& result) {
    if (!entry || entry->closing) {
        return;
    }
    entry->closing = true;
    // Detach at once: the popup's closing event may fire again, and this handler may be running inside it.
    rx::Disposable closed = std::move(entry->closed);
    if (const auto viewManager = viewManager_.lock(); viewManager && entry->backOverride) {
        viewManager->TryRemoveBackNavigationOverride(entry->backOverride);
    }
    // control is a plain pointer, so it is used only while the QPointer shows that the view still
    // exists.
    if (entry->control && entry->view) {
        entry->startClosing(result);
        // The animation may end after this object is gone; alive_ has then expired and no member
        // is touched.
        entry->control->CloseAnimation()->Then([this, alive = std::weak_ptr(alive_), entry, result] {
            if (alive.expired()) {
                return;
            }
            if (entry->view && environment_.destroyView) {
                environment_.destroyView(entry->view);
            }
            // Handlers run here still see the entry: with a single popup, OpenPopupCount() gives 1
            // now and 0 after Remove.
            entry->finish(result);
            Remove(entry);
        });
        return;
    }
    if (entry->view && environment_.destroyView) {
        environment_.destroyView(entry->view);
    }
    entry->finish(result);
    Remove(entry);
}

void OverlayManager::Remove(const std::shared_ptr<Entry>& entry) {
    std::erase(openPopups_, entry);
}

void OverlayManager::ShowMessage(const QString& message) {
    if (!_cachedTextPopupVM) {
        if (!environment_.makeMessagePopup) {
            return;
        }
        _cachedTextPopupVM = environment_.makeMessagePopup();
    }
    // If the popup is already open, its text changes in place and Show returns the existing
    // handle.
    _cachedTextPopupVM->SetMessage(message);
    (void)Show<PopupResult>(_cachedTextPopupVM);
}

void OverlayManager::CloseAllPopups() {
    // Iterates over a copy because Close() can lead straight to Remove(), which erases from
    // openPopups_.
    const auto popups = openPopups_;
    for (const auto& entry : popups) {
        entry->viewModel->Close();
    }
}

}  // namespace varnholm
