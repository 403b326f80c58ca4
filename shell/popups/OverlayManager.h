#pragma once

#include "shell/navigation/ViewManager.h"
#include "shell/popups/AsyncPopupResult.h"
#include "shell/popups/IPopupViewModel.h"
#include "shell/popups/PopupResult.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <concepts>
#include <functional>
#include <memory>
#include <vector>

namespace varnholm {

/// The one-button message popup: a result popup whose message text can be replaced.
class IMessagePopupViewModel : public IResultPopupViewModel<PopupResult> {
public:
    virtual void SetMessage(const QString& message) = 0;
};

template <class VM>
concept ResultPopupViewModel = requires {
    typename VM::ResultType;
};

/// Shows popups above every screen and hands back how each was closed. While a popup is open,
/// Back goes to the newest popup first. Main thread only; owned by the app object.
class OverlayManager {
public:
    /// How popup views are built and removed, and how the message popup is made.
    struct Environment {
        /// Builds the view of a popup's view model as the host's last child.
        std::function<QObject*(const ViewModelPtr&)> buildView;
        /// The animated popup control on a built view, when it has one.
        std::function<IPopupControl*(QObject*)> popupControlOf;
        std::function<void(QObject*)> destroyView;
        /// Makes the one message popup, once.
        std::function<std::shared_ptr<IMessagePopupViewModel>()> makeMessagePopup;
    };

    explicit OverlayManager(std::shared_ptr<ViewManager> viewManager);
    ~OverlayManager();
    OverlayManager(const OverlayManager&) = delete;
    OverlayManager& operator=(const OverlayManager&) = delete;

    /// The running app's popup host.
    static std::shared_ptr<OverlayManager> Instance();

    void SetEnvironment(Environment environment) { environment_ = std::move(environment); }

    /// Opens a popup whose closing carries a result.
    template <class TResult, class VM>
    requires std::derived_from<VM, IResultPopupViewModel<TResult>> std::shared_ptr<AsyncPopupResult<TResult>> Show(
        const std::shared_ptr<VM>& viewModel) {
        const std::shared_ptr<IResultPopupViewModel<TResult>> popup = viewModel;
        if (const auto open = FindOpen(popup.get())) {
            return std::static_pointer_cast<AsyncPopupResult<TResult>>(open->handle);
        }
        auto handle = AsyncPopupResult<TResult>::Create();
        const auto entry = std::make_shared<Entry>();
        entry->viewModel = popup;
        entry->handle = handle;
        entry->startClosing = [handle](const std::any& result) {
            handle->TryRunClosing(std::any_cast<TResult>(result));
        };
        entry->finish = [handle](const std::any& result) { handle->Finish(std::any_cast<TResult>(result)); };
        entry->closed = popup->ClosedWithResult().Subscribe(
            [this, weak = std::weak_ptr(entry)](const TResult& result) { OnClosing(weak.lock(), std::any(result)); });
        Open(entry);
        return handle;
    }

    /// Opens a popup without a result. A popup that has a result cannot be shown this way.
    template <class VM>
    requires(std::derived_from<VM, IPopupViewModel> &&
             !ResultPopupViewModel<VM>) std::shared_ptr<AsyncPopupResult<>> Show(const std::shared_ptr<VM>& viewModel) {
        const std::shared_ptr<IPopupViewModel> popup = viewModel;
        if (const auto open = FindOpen(popup.get())) {
            return std::static_pointer_cast<AsyncPopupResult<>>(open->handle);
        }
        auto handle = AsyncPopupResult<>::Create();
        const auto entry = std::make_shared<Entry>();
        entry->viewModel = popup;
        entry->handle = handle;
        entry->startClosing = [handle](const std::any&) { handle->TryRunClosing(rx::Unit{}); };
        entry->finish = [handle](const std::any&) { handle->Finish(rx::Unit{}); };
        entry->closed = popup->Closed().Subscribe(
            [this, weak = std::weak_ptr(entry)](const rx::Unit&) { OnClosing(weak.lock(), std::any(rx::Unit{})); });
        Open(entry);
        return handle;
    }

    /// Shows an already localised text in the one-button message popup.
    void ShowMessage(const QString& message);

    /// Closes, in the order shown, the open popups that were shown without a result.
    void CloseAllPopups();

    std::size_t OpenPopupCount() const { return openPopups_.size(); }

private:
    struct Entry {
        std::shared_ptr<IPopupViewModel> viewModel;
        std::shared_ptr<void> handle;
        std::function<void(const std::any&)> startClosing;
        std::function<void(const std::any&)> finish;
        QPointer<QObject> view;
        IPopupControl* control = nullptr;
        rx::Disposable opened;
        rx::Disposable closed;
        ViewManager::BackOverride backOverride;
        bool closing = false;
    };

    std::shared_ptr<Entry> FindOpen(const IPopupViewModel* viewModel) const;
    void Open(const std::shared_ptr<Entry>& entry);
    void OnClosing(const std::shared_ptr<Entry>& entry, const std::any& result);
    void Remove(const std::shared_ptr<Entry>& entry);

    std::weak_ptr<ViewManager> viewManager_;
    Environment environment_;
    std::shared_ptr<IMessagePopupViewModel> _cachedTextPopupVM;
    std::vector<std::shared_ptr<Entry>> openPopups_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace varnholm
