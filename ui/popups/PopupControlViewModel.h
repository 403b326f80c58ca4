#pragma once

#include "shell/popups/IPopupViewModel.h"
#include "shell/popups/PopupResult.h"

#include "platform/rx/Subject.h"

namespace varnholm {

/// What every popup's view model does: it opens, closes without a result and answers Back.
/// A view model may be shown again after it closed; each open and close is one appearance.
template <class Interface>
class PopupControlViewModelBase : public Interface {
public:
    /// Raises `Opened`, then runs `OnOpened`.
    void Open() override {
        opened_.OnNext(rx::Unit{});
        OnOpened();
    }

    /// Raises the result-less `Closed`, then runs `OnClosed`.
    void Close() override {
        closed_.OnNext(rx::Unit{});
        OnClosed();
    }

    /// Closes without a result when dismissal is allowed.
    void OnBackPressed() override {
        if (AllowDismiss()) {
            Close();
        }
    }

    /// Whether Back may close the popup.
    virtual bool AllowDismiss() const { return true; }

    rx::Observable<rx::Unit> Opened() const override { return opened_.AsObservable(); }
    rx::Observable<rx::Unit> Closed() const override { return closed_.AsObservable(); }

protected:
    virtual void OnOpened() {}
    virtual void OnClosed() {}

private:
    rx::Subject<rx::Unit> opened_;
    rx::Subject<rx::Unit> closed_;
};

/// A popup without a result (snackbar, splash).
class PopupControlViewModel : public PopupControlViewModelBase<IPopupViewModel> {};

/// A popup that closes with a result. Only the typed closing closes it in the host; the
/// inherited result-less `Close` does not.
template <class TResult, class Interface = IResultPopupViewModel<TResult>>
class ResultPopupControlViewModel : public PopupControlViewModelBase<Interface> {
public:
    /// Raises the typed `Closed` with the result; it does not run `OnClosed`.
    void Close(const TResult& result) { closedWithResult_.OnNext(result); }
    using PopupControlViewModelBase<Interface>::Close;

    /// Closes with the default result (`PopupResult::Indeterminate`) when dismissal is allowed.
    void OnBackPressed() override {
        if (this->AllowDismiss()) {
            Close(TResult{});
        }
    }

    rx::Observable<TResult> ClosedWithResult() const override { return closedWithResult_.AsObservable(); }

private:
    rx::Subject<TResult> closedWithResult_;
};

}  // namespace varnholm
