#pragma once

#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"
#include "shell/binding/ICustomControlViewModel.h"
#include "shell/util/AsyncResult.h"

namespace varnholm {

/// A popup's view model as the popup host sees it. `Open` raises `Opened` and then runs the
/// popup's own opening hook; closing raises the closing event once.
class IPopupViewModel : public ICustomControlViewModel {
public:
    virtual void Open() = 0;
    /// Closes without a result.
    virtual void Close() = 0;
    /// Back on the open popup: closes it when it allows dismissal, otherwise does nothing.
    virtual void OnBackPressed() = 0;
    virtual rx::Observable<rx::Unit> Opened() const = 0;
    /// Raised when the popup closes without a result.
    virtual rx::Observable<rx::Unit> Closed() const = 0;
};

/// A popup whose closing carries a result; shown only with `OverlayManager::Show<TResult>`.
template <class TResult>
class IResultPopupViewModel : public IPopupViewModel {
public:
    using ResultType = TResult;
    /// Raised once with the result when the popup closes.
    virtual rx::Observable<TResult> ClosedWithResult() const = 0;
};

/// The view of a popup with its open and close animations.
class IPopupControl {
public:
    virtual ~IPopupControl() = default;
    virtual AsyncHandle<> OpenAnimation() = 0;
    virtual AsyncHandle<> CloseAnimation() = 0;
};

}  // namespace varnholm
