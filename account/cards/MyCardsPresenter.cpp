/*
 * Connects the saved-cards view model to its hosts and to navigation. Binding hands the footer,
 * loading and list models to their hosts and lends the view model an action that opens the
 * add-card screen. An unforced Back is passed to the view model, and a return from another screen
 * makes it read the cards again.
 */
#include "account/cards/MyCardsPresenter.h"

#include "account/cards/AddCardPresenter.h"

namespace varnholm {

MyCardsPresenter::MyCardsPresenter() {
    SetAnalyticsName(QStringLiteral("My Cards"));
}

void MyCardsPresenter::SetFormBindingsOverride(rx::CompositeDisposable& bindings) {
    MyCardsPresenterVM& vm = *ViewModel();
    vm.TitleBarOptionsObservable().Subscribe(
        bindings, [this](const TitleBarOptionsPtr& options) { titleBarOptions_.SetValue(options); });
    _footerHost->SetViewModel(vm.FooterButtonVM);
    _loadingHost->SetViewModel(vm.ProgressVMWrapper);
    vm.AddNewCardClicked = [this] { AddNewCardClicked(); };
    // The action captures this presenter, so it is withdrawn when the bindings end; the weak
    // pointer allows for a view model that has already gone.
    bindings.Add(rx::Disposable([weak = std::weak_ptr(ViewModel())] {
        if (const auto model = weak.lock()) {
            model->AddNewCardClicked = nullptr;
        }
    }));
    // Each load puts new content into ScrollVM, so the host follows it.
    vm.ScrollVM.Subscribe(bindings, [this](const std::shared_ptr<ScrollViewControlViewModel>& content) {
        _listHost->SetViewModel(content);
    });
}

void MyCardsPresenter::AddNewCardClicked() {
    const auto navigation = ViewManager::Instance();
    if (!navigation) {
        return;
    }
    navigation->SetBookmark(PresenterBookmark::ADD_CARD_BOOKMARK, this);
    navigation->AddContentPresenter<AddCardPresenter>(false);
}

bool MyCardsPresenter::OverrideBack(bool force) {
    if (force) {
        return false;
    }
    if (ViewModel()) {
        // A copy: going back may end this screen and its view model's action with it.
        const auto back = ViewModel()->BackButtonPressed;
        if (back) {
            back();
        }
    }
    return true;
}

void MyCardsPresenter::OnNavigatedBack(IPresenter* previous, const std::any& parameter) {
    FormPresenterBase<MyCardsPresenterVM>::OnNavigatedBack(previous, parameter);
    if (ViewModel()) {
        ViewModel()->UpdateCardList();
    }
}

}  // namespace varnholm
