#pragma once

#include "platform/rx/Subject.h"
#include "shell/popups/OverlayManager.h"

#include <QObject>

namespace varnholm::testing {

/// A popup view model that closes with a result; Back dismisses it when allowed.
class FakeResultPopup : public IMessagePopupViewModel {
public:
    void Open() override { opened.OnNext({}); }
    void Close() override { closedPlain.OnNext({}); }
    void OnBackPressed() override {
        if (allowDismiss) {
            CloseWith(PopupResult::Indeterminate);
        }
    }
    void CloseWith(PopupResult result) { closed.OnNext(result); }
    rx::Observable<rx::Unit> Opened() const override { return opened.AsObservable(); }
    rx::Observable<rx::Unit> Closed() const override { return closedPlain.AsObservable(); }
    rx::Observable<PopupResult> ClosedWithResult() const override { return closed.AsObservable(); }
    void SetMessage(const QString& text) override { message = text; }

    bool allowDismiss = true;
    QString message;
    rx::Subject<rx::Unit> opened;
    rx::Subject<rx::Unit> closedPlain;
    rx::Subject<PopupResult> closed;
};

/// A popup without a result, such as a snackbar.
class FakePlainPopup : public IPopupViewModel {
public:
    void Open() override { opened.OnNext({}); }
    void Close() override { closed.OnNext({}); }
    void OnBackPressed() override { Close(); }
    rx::Observable<rx::Unit> Opened() const override { return opened.AsObservable(); }
    rx::Observable<rx::Unit> Closed() const override { return closed.AsObservable(); }
    rx::Subject<rx::Unit> opened;
    rx::Subject<rx::Unit> closed;
};

/// A popup view whose close animation the test finishes by hand.
class FakePopupView : public QObject, public IPopupControl {
public:
    AsyncHandle<> OpenAnimation() override { return AsyncResult<>::CompletedResult(); }
    AsyncHandle<> CloseAnimation() override {
        closing = AsyncResult<>::Create();
        return closing;
    }
    std::shared_ptr<AsyncResult<>> closing;
};

}  // namespace varnholm::testing
