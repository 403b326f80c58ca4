#pragma once

#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Unit.h"
#include "shell/binding/ICustomControlViewModel.h"
#include "shell/binding/ITitledViewModel.h"

#include <QString>

namespace varnholm {

/// A page of the add-on sheet: the sheet's footer button follows it while it is current.
class IParkingAddonPageVM : public ICustomControlViewModel, public ITitledViewModel {
public:
    virtual rx::ReadOnlyReactiveProperty<bool> IsFooterButtonEnabled() const = 0;
    virtual rx::ReadOnlyReactiveProperty<QString> FooterButtonTextKey() const = 0;
    /// The enabled footer was tapped; the sheet goes back a page once this yields.
    virtual rx::Observable<rx::Unit> FooterButtonClicked() = 0;
    /// The disabled footer was tapped; the page says what is missing.
    virtual rx::Observable<rx::Unit> DisabledFooterButtonClicked() = 0;
};

}  // namespace varnholm
