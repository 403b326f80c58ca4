#pragma once

#include "account/cards/CardRows.h"
#include "account/cards/PaymentEnvironment.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/ReactiveProperty.h"
#include "shell/chrome/TitleBarOptions.h"
#include "shell/screens/IPresenter.h"
#include "ui/controls/ButtonControlViewModel.h"
#include "ui/controls/ScrollViewControlViewModel.h"
#include "ui/forms/FormPresenterBaseVM.h"
#include "ui/layout/StackLayoutViewModel.h"
#include "ui/progress/ProgressControlVM.h"

#include <functional>
#include <memory>
#include <optional>

namespace varnholm {

class MultiChoicePopupVM;

/// The saved-cards screen: lists the stored cards, renames them, deletes one, makes one the default
/// and adds a card; in the picking mode a tap hands the card back to checkout. Its backend changes
/// show the shared progress, success and failure screens. Main thread only.
class MyCardsPresenterVM : public FormPresenterBaseVM {
public:
    enum class MyCardsMode { SelectCard = 0, AdministrateCards = 1 };

    /// The running app's services.
    MyCardsPresenterVM(MyCardsMode pageMode, std::optional<int> previouslySelectedCardId);
    MyCardsPresenterVM(PaymentEnvironment environment, MyCardsMode pageMode,
                       std::optional<int> previouslySelectedCardId);
    ~MyCardsPresenterVM() override;

    rx::ReadOnlyReactiveProperty<TitleBarOptionsPtr> TitleBarOptionsObservable() const {
        return titleBarOptions_.AsReadOnly();
    }
    std::shared_ptr<StackLayoutViewModel> ProgressVMWrapper;
    rx::ReactiveProperty<std::shared_ptr<ScrollViewControlViewModel>> ScrollVM;
    std::shared_ptr<ButtonControlViewModel> FooterButtonVM;
    std::function<void()> BackButtonPressed;
    std::function<void()> AddNewCardClicked;
    /// Goes back with a card row or with none; the navigation manager by default, a test's own otherwise.
    std::function<void(std::shared_ptr<PaymentCardControlVM>)> GoBack;
    /// Asks before a card is deleted; the confirmation popup by default. The answer is true for yes.
    std::function<void(std::function<void(bool)> answer)> ConfirmDelete;

    MyCardsMode PageMode() const { return pageMode_; }
    const CardRows& Rows() const { return rows_; }
    const std::shared_ptr<ProgressControlVM>& LoadingControl() const { return progress_; }
    const rx::ReactiveProperty<bool>& IsEditMode() const { return editMode_; }

    void UpdateCardList();
    void CardClicked(const std::shared_ptr<PaymentCardControlVM>& row);
    void CloseWithResult(const std::shared_ptr<PaymentCardControlVM>& row);
    void CloseWithoutResult();
    void DeleteCard(int cardIndex);
    void SetCardAsDefault(int cardIndex);
    void SaveChanges();
    void CardsRetryClick();
    void OnAddNewCardClicked();
    void OnSubmitSucceeded();
    void OnSubmitFailed();

private:
    void StartLoadingSpinner();
    void StopLoadingSpinner();
    void ShowLoadingError();
    void ShowCards(const PaymentEnvironment::Cards& cards);
    std::shared_ptr<ScrollViewControlViewModel> GetPaymentCardsUIContent(const std::vector<ViewModelPtr>& rows);
    std::shared_ptr<ScrollViewControlViewModel> GetSuccessEmptyUIContent();
    void HideCurrentContent();
    std::shared_ptr<ButtonControlViewModel> AddCardButton();
    /// Runs `call` with valid access data; an access failure counts as the call's failure.
    void WithToken(std::function<rx::Observable<net::HttpResponse>(const QString&)> call,
                   std::function<void(const net::HttpResponse&)> answered, std::function<void(rx::Error)> failed);

    PaymentEnvironment environment_;
    rx::ReactiveProperty<TitleBarOptionsPtr> titleBarOptions_;
    MyCardsMode pageMode_;
    CardRows rows_;
    std::shared_ptr<ProgressControlVM> progress_;
    std::optional<int> previouslySelectedCardId_;
    rx::ReactiveProperty<bool> editMode_{false};
    rx::SerialDisposable cardsRead_;
    rx::CompositeDisposable requests_;
    rx::CompositeDisposable subscriptions_;
    std::shared_ptr<MyCardsPresenterVM*> self_ = std::make_shared<MyCardsPresenterVM*>(this);
};

}  // namespace varnholm
