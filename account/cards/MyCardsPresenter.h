#pragma once

#include "account/cards/MyCardsPresenterVM.h"
#include "shell/binding/ContentHostControl.h"
#include "shell/screens/IPresenter.h"
#include "ui/forms/FormPresenterBase.h"

namespace varnholm {

/// The saved-cards screen: the card list or its empty state, the loading view and the Edit / Done
/// footer. Back, from the device or the title bar, goes back without picking a card.
class MyCardsPresenter : public FormPresenterBase<MyCardsPresenterVM>, public IBackNavigationHandler {
    Q_OBJECT
    Q_PROPERTY(varnholm::ContentHostControl* loadingHost MEMBER _loadingHost REQUIRED)
    Q_PROPERTY(varnholm::ContentHostControl* listHost MEMBER _listHost REQUIRED)
    Q_PROPERTY(varnholm::ContentHostControl* footerHost MEMBER _footerHost REQUIRED)

public:
    MyCardsPresenter();

    rx::Observable<TitleBarOptionsPtr> TitleBarOptionsObservable() const override {
        return titleBarOptions_.AsObservable();
    }
    /// Sets the add-card bookmark on this screen, then opens the add-card screen.
    void AddNewCardClicked();
    bool OverrideBack(bool force) override;
    void OnNavigatedBack(IPresenter* previous, const std::any& parameter) override;

protected:
    void SetFormBindingsOverride(rx::CompositeDisposable& bindings) override;

private:
    ContentHostControl* _loadingHost = nullptr;
    ContentHostControl* _listHost = nullptr;
    ContentHostControl* _footerHost = nullptr;
    rx::ReactiveProperty<TitleBarOptionsPtr> titleBarOptions_;
};

}  // namespace varnholm
