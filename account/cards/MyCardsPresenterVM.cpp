/*
 * Loads the saved cards, shows them as rows and carries out the user's changes to them.
 * UpdateCardList moves the display between loading, error and content, and ShowCards builds new
 * rows for every answer. Deleting, renaming and choosing a default card all go through WithToken,
 * which fetches an access token first and reports to a success or a failure handler; a successful
 * change clears the card cache and reads the list again. The rows and the footer follow editMode_.
 * Button and row actions hold self_ weakly, so they do nothing once it has gone.
 */
#include "account/cards/MyCardsPresenterVM.h"

#include "account/cards/MyCardsPresenter.h"
#include "platform/rx/FlatMap.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/session/ErrorText.h"
#include "shell/navigation/ViewManager.h"
#include "shell/popups/OverlayManager.h"
#include "ui/controls/IconButtonControlViewModel.h"
#include "ui/controls/ImageControlViewModel.h"
#include "ui/controls/LabelControlViewModel.h"
#include "ui/popups/MultiChoicePopupVM.h"
#include "ui/styles/ButtonStylePresets.h"
#include "ui/styles/TextValues.h"

namespace varnholm {

namespace {

// 304 passes as well as the 2xx range: 204 and 304 are successes, 302 and 404 are not.
bool IsSuccessful(const net::HttpResponse& response) {
    return (response.statusCode >= 200 && response.statusCode <= 299) || response.statusCode == 304;
}

std::shared_ptr<StackLayoutViewModel> Column(std::vector<ViewModelPtr> children, RectOffset padding, float spacing) {
    auto column = std::make_shared<StackLayoutViewModel>(std::move(children));
    column->Padding.SetValue(padding);
    column->Spacing.SetValue(spacing);
    column->ForceControlChildWidth.SetValue(true);
    column->ForceControlChildHeight.SetValue(true);
    return column;
}

}  // namespace

MyCardsPresenterVM::MyCardsPresenterVM(MyCardsMode pageMode, std::optional<int> previouslySelectedCardId)
    : MyCardsPresenterVM(PaymentEnvironment::Current(), pageMode, previouslySelectedCardId) {}

// The environment is taken by value, so this view model keeps the functions it was given even if
// the current environment changes later.
MyCardsPresenterVM::MyCardsPresenterVM(PaymentEnvironment environment, MyCardsMode pageMode,
                                       std::optional<int> previouslySelectedCardId)
    : FormPresenterBaseVM(QStringLiteral("MyCards")),
      environment_(std::move(environment)),
      pageMode_(pageMode),
      previouslySelectedCardId_(previouslySelectedCardId) {
    // self_ shares a pointer to this object. The command helper wraps a member function in an
    // action that first locks the weak copy, so a button or callback that outlives the view model
    // does nothing when it fires.
    const std::weak_ptr<MyCardsPresenterVM*> weak = self_;
    const auto command = [weak](void (MyCardsPresenterVM::*run)()) {
        return [weak, run] {
            if (const auto self = weak.lock()) {
                ((*self)->*run)();
            }
        };
    };

    // 1. Title bar; its back button and the device's Back both go back without picking.
    auto titleBar = std::make_shared<WhiteTitleBarStyle>();
    titleBar->TitleKey = pageMode == MyCardsMode::AdministrateCards ? QStringLiteral("MyCards.Editable.Title")
                                                                    : QStringLiteral("MyCards.ViewOnly.Title");
    titleBar->BackButtonAction = command(&MyCardsPresenterVM::CloseWithoutResult);
    titleBarOptions_.SetValue(titleBar);
    BackButtonPressed = command(&MyCardsPresenterVM::CloseWithoutResult);

    // 2. The form's result callbacks.
    SuccessCallback = command(&MyCardsPresenterVM::OnSubmitSucceeded);
    FailCallback = command(&MyCardsPresenterVM::OnSubmitFailed);

    // 3. The loading control, centred in its wrapper.
    progress_ = std::make_shared<ProgressControlVM>();
    progress_->LoadingTextKey.SetValue(QStringLiteral("Generic.Loading"));
    progress_->ErrorHeaderTextKey.SetValue(QStringLiteral("Error.Cards.FailHeader"));
    progress_->ErrorMessageTextKey.SetValue(QStringLiteral("Error.Cards.FailMessage"));
    progress_->RetryClickAction.SetValueAndForceNotify(command(&MyCardsPresenterVM::CardsRetryClick));
    ProgressVMWrapper = Column({progress_}, RectOffset{.left = 28, .right = 28, .top = 28}, 0);
    ProgressVMWrapper->ChildAlignment.SetValue(Anchor::MiddleCenter);
    ProgressVMWrapper->HorizontalAlignment().SetValue(HorizontalAlignment::Stretch);
    ProgressVMWrapper->VerticalAlignment().SetValue(VerticalAlignment::Stretch);

    // 4. The Edit / Done button.
    FooterButtonVM = std::make_shared<ButtonControlViewModel>(FooterButtonStyle());

    // A null row is passed on as an empty std::any, not as one holding a null pointer, so the
    // receiver can tell from has_value() whether a card came back.
    GoBack = [](std::shared_ptr<PaymentCardControlVM> row) {
        if (const auto navigation = ViewManager::Instance()) {
            navigation->Back(true, false, row ? std::any(row) : std::any());
        }
    };
    // The answer arrives later, through the popup's result. Without an overlay manager the answer
    // function is not called at all, so DeleteCard sends no request.
    ConfirmDelete = [](std::function<void(bool)> answer) {
        const auto overlay = OverlayManager::Instance();
        if (!overlay) {
            return;
        }
        auto popup = std::make_shared<MultiChoicePopupVM>(QStringLiteral("MyCards.DeletePopup.Message"),
                                                          QStringLiteral("Button.No"), QStringLiteral("Button.Yes"),
                                                          std::nullopt);
        overlay->Show<PopupResult>(popup)->Then(
            [answer = std::move(answer)](const PopupResult& result) { answer(result == PopupResult::Ok); });
    };

    // 5. Edit mode: the rows and the footer follow it.
    editMode_.Subscribe(subscriptions_, [this, command](bool on) {
        rows_.SetEditState(on ? PaymentCardControlEditState::Enabled : PaymentCardControlEditState::Disabled);
        FooterButtonVM->TextKey().SetValue(on ? QStringLiteral("MyCards.FooterButton.Done")
                                              : QStringLiteral("MyCards.FooterButton.Edit"));
        // One button plays two parts: outside edit mode a click switches the mode on, inside it a
        // click runs SaveChanges, which switches it off again.
        FooterButtonVM->OnClickAction = on ? std::function<void()>(command(&MyCardsPresenterVM::SaveChanges))
                                           : std::function<void()>([weak = std::weak_ptr(self_)] {
                                                 if (const auto self = weak.lock()) {
                                                     (*self)->editMode_.SetValue(true);
                                                 }
                                             });
    });

    // 6. The cards.
    UpdateCardList();
}

MyCardsPresenterVM::~MyCardsPresenterVM() = default;

// The constructor calls this last, because it touches the footer, the progress control and its
// wrapper, which have to exist by then. Without a source of cards it goes straight to the error
// view.
void MyCardsPresenterVM::UpdateCardList() {
    if (!environment_.cards) {
        ShowLoadingError();
        return;
    }
    // Has to come before the subscription: if the answer arrives while subscribing, ShowCards
    // takes the spinner down, and a spinner started after that would stay on screen.
    StartLoadingSpinner();
    // A newer read replaces the one still running: of overlapping reloads the newest wins.
    cardsRead_.Set(environment_.cards().Subscribe([this](const PaymentEnvironment::Cards& cards) { ShowCards(cards); },
                                                  [this](rx::Error) { ShowLoadingError(); }));
}

void MyCardsPresenterVM::HideCurrentContent() {
    // There may be no content yet, before the first list has arrived.
    if (const auto& content = ScrollVM.Value()) {
        content->IsVisible().SetValue(false);
    }
}

// This method, StopLoadingSpinner and ShowLoadingError all hide the current content first, so an
// old list does not stand beside the spinner or the error.
void MyCardsPresenterVM::StartLoadingSpinner() {
    HideCurrentContent();
    FooterButtonVM->IsVisible().SetValue(false);
    ProgressVMWrapper->IsVisible().SetValue(true);
    progress_->LoadingState.SetValue(ProgressLoadingState::Loading);
}

// Leaves the footer alone, because its visibility depends on the result: GetPaymentCardsUIContent
// shows it and GetSuccessEmptyUIContent hides it.
void MyCardsPresenterVM::StopLoadingSpinner() {
    HideCurrentContent();
    ProgressVMWrapper->IsVisible().SetValue(false);
    progress_->LoadingState.SetValue(ProgressLoadingState::Idle);
}

void MyCardsPresenterVM::ShowLoadingError() {
    HideCurrentContent();
    FooterButtonVM->IsVisible().SetValue(false);
    ProgressVMWrapper->IsVisible().SetValue(true);
    progress_->LoadingState.SetValue(ProgressLoadingState::Error);
}

void MyCardsPresenterVM::ShowCards(const PaymentEnvironment::Cards& cards) {
    StopLoadingSpinner();
    std::vector<CardRows::Row> rows;
    std::vector<ViewModelPtr> cells;
    const std::weak_ptr<MyCardsPresenterVM*> weak = self_;
    for (const std::shared_ptr<PaymentCard>& card : cards) {
        if (!card) {
            continue;
        }
        // The index counts the rows built so far, not the position in the answer, because null
        // entries are skipped. For the cards A, null, B the row of B gets index 1, which is its
        // place in rows_ and therefore what DeleteCard and SetCardAsDefault look up.
        const int index = int(rows.size());
        auto row = std::make_shared<PaymentCardControlVM>(
            *card,
            [weak, index] {
                if (const auto self = weak.lock()) {
                    (*self)->DeleteCard(index);
                }
            },
            [weak, index] {
                if (const auto self = weak.lock()) {
                    (*self)->SetCardAsDefault(index);
                }
            });
        // Only a card being picked for checkout can be tapped.
        if (pageMode_ == MyCardsMode::SelectCard) {
            // The row stores this callback, so the callback refers to the row weakly; a shared
            // pointer would make the row own itself and it would never be freed.
            row->RowClicked = [weak, target = std::weak_ptr(row)] {
                const auto self = weak.lock();
                const auto picked = target.lock();
                if (self && picked) {
                    (*self)->CardClicked(picked);
                }
            };
        }
        rows.push_back(row);
        cells.push_back(row);
    }
    // Every new list replaces all rows, also an empty one: a deleted card leaves nothing behind.
    rows_.Replace(rows);
    if (rows.empty()) {
        ScrollVM.SetValue(GetSuccessEmptyUIContent());
        return;
    }
    // The editMode_ handler reached only the rows that existed when the mode changed. After a
    // reload during editing the new rows have to be switched here.
    if (editMode_.Value()) {
        rows_.SetEditState(PaymentCardControlEditState::Enabled);
    }
    ScrollVM.SetValue(GetPaymentCardsUIContent(cells));
}

// Used by both the card list and the empty state. The click goes through OnAddNewCardClicked,
// which looks up AddNewCardClicked at that moment, so an action bound after the button was built
// is still found.
std::shared_ptr<ButtonControlViewModel> MyCardsPresenterVM::AddCardButton() {
    auto button = std::make_shared<IconButtonControlViewModel>(QStringLiteral("MyCards.AddNewCardButtonText"),
                                                               QStringLiteral("Images/Icons/blue-plus"),
                                                               [weak = std::weak_ptr(self_)] {
                                                                   if (const auto self = weak.lock()) {
                                                                       (*self)->OnAddNewCardClicked();
                                                                   }
                                                               });
    button->ForegroundColor.SetValue(ColorName::BrightBlue);
    button->ForegroundPressedColor.SetValue(ColorName::BrightBluePressed);
    button->BackgroundColor.SetValue(ColorName::BrightBlue);
    button->FontSize().SetValue(14);
    button->FontFamilyPath().SetValue(Fonts::SemiBold);
    button->IconWidth.SetValue(16);
    button->IconHeight.SetValue(16);
    button->Margin.SetValue(RectOffset{.top = 2});
    button->HorizontalAlignment().SetValue(HorizontalAlignment::Stretch);
    return button;
}

std::shared_ptr<ScrollViewControlViewModel> MyCardsPresenterVM::GetPaymentCardsUIContent(
    const std::vector<ViewModelPtr>& rows) {
    FooterButtonVM->IsVisible().SetValue(true);
    std::vector<ViewModelPtr> children = rows;
    // The button joins the displayed children only, not rows_, so it takes no card index.
    children.push_back(Column({AddCardButton()}, RectOffset{.top = 18}, 0));
    return std::make_shared<ScrollViewControlViewModel>(
        Column(std::move(children), RectOffset{.left = 16, .right = 16, .top = 24}, 16), false, true);
}

std::shared_ptr<ScrollViewControlViewModel> MyCardsPresenterVM::GetSuccessEmptyUIContent() {
    // With no cards there is nothing to edit, so only the add button remains.
    FooterButtonVM->IsVisible().SetValue(false);
    auto text = std::make_shared<LabelControlViewModel>(QStringLiteral("MyCards.NoCreditCardsAddedText"));
    text->FontSize().SetValue(16);
    text->LineSpacing().SetValue(18);
    text->FontFamilyPath().SetValue(Fonts::Regular);
    text->HorizontalAlignment().SetValue(HorizontalAlignment::Stretch);
    auto picture =
        std::make_shared<ImageControlViewModel>(QStringLiteral("Images/Icons/credit-card-lock"), ImageType::Simple);
    picture->PreferredWidth.SetValue(73);
    picture->PreferredHeight.SetValue(73);
    picture->MinimumHeight.SetValue(73);
    picture->PreserveAspectRatio.SetValue(true);
    picture->HorizontalAlignment().SetValue(HorizontalAlignment::Center);
    return std::make_shared<ScrollViewControlViewModel>(
        Column({text, picture, AddCardButton()}, RectOffset{.left = 16, .right = 16, .top = 24}, 24), false, true);
}

void MyCardsPresenterVM::CardClicked(const std::shared_ptr<PaymentCardControlVM>& row) {
    // Repeats the mode check made in ShowCards, so a direct call while cards are being
    // administrated does not close the screen.
    if (pageMode_ == MyCardsMode::SelectCard) {
        CloseWithResult(row);
    }
}

void MyCardsPresenterVM::CloseWithResult(const std::shared_ptr<PaymentCardControlVM>& row) {
    if (GoBack) {
        GoBack(row);
    }
}

// Hands back the earlier choice as a row of the current list. If card 7 had been chosen and the
// rows hold 3 and 7, the row of 7 goes back; once 7 has been deleted, or when no card had been
// chosen, the row is null and GoBack passes an empty parameter.
void MyCardsPresenterVM::CloseWithoutResult() {
    if (GoBack) {
        GoBack(rows_.RowToHandBack(previouslySelectedCardId_));
    }
}

// Fetches a token, makes the call with it and passes the reply to one of two handlers' keeping.
// Three cases lead to the failure handler: no token source, an error in the token request or the
// call, and an end without a reply. The subscription is added to requests_ and replaces nothing
// there, so a later action does not cancel one still running.
void MyCardsPresenterVM::WithToken(std::function<rx::Observable<net::HttpResponse>(const QString&)> call,
                                   std::function<void(const net::HttpResponse&)> answered,
                                   std::function<void(rx::Error)> failed) {
    if (!environment_.accessToken) {
        failed(std::make_exception_ptr(std::runtime_error("no session")));
        return;
    }
    // A request that ends without any reply is a failure too.
    auto replied = std::make_shared<bool>(false);
    (environment_.accessToken() | rx::FlatMap(std::move(call)))
        .Subscribe(
            requests_,
            [replied, answered = std::move(answered)](const net::HttpResponse& response) {
                *replied = true;
                // The flag is shared on the heap, because this handler and the completion handler
                // are separate objects that run after WithToken has returned.
                answered(response);
            },
            failed,
            [replied, failed] {
                // Completion follows the last value, so an unset flag means that the stream ended
                // empty, for instance because the token source completed without a token.
                if (!*replied) {
                    failed(std::make_exception_ptr(std::runtime_error("Null response.")));
                }
            });
}

void MyCardsPresenterVM::DeleteCard(int cardIndex) {
    // The index comes from a row's button and is checked against the present rows, so an index
    // beyond a list that has since become shorter is ignored.
    if (cardIndex < 0 || cardIndex >= int(rows_.Rows().size()) || !ConfirmDelete) {
        return;
    }
    // The token id is read before the question is asked. The list may be reloaded while the popup
    // is open, and index 1 could then belong to another card, whereas the id still names the one
    // the user chose.
    const int tokenId = rows_.Rows()[std::size_t(cardIndex)]->TokenId.Value();
    ConfirmDelete([weak = std::weak_ptr(self_), tokenId](bool accepted) {
        // The popup can be answered after the view model has gone, so it is looked up again here.
        const auto self = weak.lock();
        if (!self || !accepted) {
            return;
        }
        MyCardsPresenterVM& vm = **self;
        vm.NotifySubmitStarted();
        const auto analytics = vm.environment_.analytics;
        vm.WithToken([deleteCard = vm.environment_.deleteCard,
                      tokenId](const QString& token) { return deleteCard(token, tokenId); },
                     [&vm, analytics](const net::HttpResponse& response) {
                         // WithToken only tells whether a reply came. A reply with status 404
                         // arrives here too, not in the error handler, so the status has to be
                         // checked.
                         if (!IsSuccessful(response)) {
                             if (analytics) {
                                 analytics->RemoveCardFailed(response.statusMessage);
                             }
                             vm.NotifySubmitFailed();
                             return;
                         }
                         if (analytics) {
                             analytics->CardRemoved();
                         }
                         // Cleared before UpdateCardList, since a cached list could still contain
                         // the deleted card.
                         if (vm.environment_.clearCardsCache) {
                             vm.environment_.clearCardsCache();
                         }
                         vm.NotifySubmitSucceeded();
                         vm.UpdateCardList();
                     },
                     [&vm, analytics](rx::Error error) {
                         if (analytics) {
                             analytics->RemoveCardFailed(ErrorText(error));
                         }
                         vm.NotifySubmitFailed();
                     });
    });
}

void MyCardsPresenterVM::SetCardAsDefault(int cardIndex) {
    if (cardIndex < 0 || cardIndex >= int(rows_.Rows().size())) {
        return;
    }
    // As in DeleteCard, the id is fixed now, because the request runs only when the token has
    // arrived and the rows may have changed by then.
    const int tokenId = rows_.Rows()[std::size_t(cardIndex)]->TokenId.Value();
    NotifySubmitStarted();
    // Counts the click itself; the outcome is reported separately once the request has ended.
    if (environment_.analytics) {
        environment_.analytics->SetDefaultCardClicked();
    }
    WithToken([setDefault = environment_.setDefaultCard,
               tokenId](const QString& token) { return setDefault(token, tokenId); },
              [this](const net::HttpResponse& response) {
                  if (!IsSuccessful(response)) {
                      if (environment_.analytics) {
                          environment_.analytics->SetDefaultCardFailed(QStringLiteral("HTTP request failed."));
                      }
                      NotifySubmitFailed();
                      return;
                  }
                  if (environment_.analytics) {
                      environment_.analytics->SetDefaultCardSuccess();
                  }
                  if (environment_.clearCardsCache) {
                      environment_.clearCardsCache();
                  }
                  NotifySubmitSucceeded();
                  UpdateCardList();
                  // Edit mode ends only on success; after a failure the user stays in it and can
                  // choose again.
                  editMode_.SetValue(false);
              },
              [this](rx::Error error) {
                  if (environment_.analytics) {
                      environment_.analytics->SetDefaultCardFailed(ErrorText(error));
                  }
                  NotifySubmitFailed();
              });
}

void MyCardsPresenterVM::SaveChanges() {
    // Collected before edit mode ends and before a reload replaces the rows. The request keeps its
    // own copy, because it is sent only after the token has arrived.
    const std::vector<PaymentCardChangeNameRequest> renames = rows_.RenameRequests();
    // When no name was edited, Done sends nothing and only leaves edit mode.
    if (!renames.empty()) {
        NotifySubmitStarted();
        WithToken(
            [setNames = environment_.setCardNames, renames](const QString& token) { return setNames(token, renames); },
            [this](const net::HttpResponse& response) {
                if (!IsSuccessful(response)) {
                    NotifySubmitFailed();
                    return;
                }
                NotifySubmitSucceeded();
                if (environment_.clearCardsCache) {
                    environment_.clearCardsCache();
                }
                UpdateCardList();
            },
            [this](rx::Error) { NotifySubmitFailed(); });
    }
    // Does not wait for the reply: edit mode ends at once, and a failed rename is announced later
    // through NotifySubmitFailed.
    editMode_.SetValue(false);
}

void MyCardsPresenterVM::CardsRetryClick() {
    // The cache is dropped first, so the retry does not start from a list cached earlier.
    if (environment_.clearCardsCache) {
        environment_.clearCardsCache();
    }
    UpdateCardList();
}

void MyCardsPresenterVM::OnAddNewCardClicked() {
    // A copy: opening the add-card screen may replace the action.
    const auto open = AddNewCardClicked;
    if (open) {
        open();
    }
}

void MyCardsPresenterVM::OnSubmitSucceeded() {
    if (const auto navigation = ViewManager::Instance()) {
        navigation->ReturnToPresenter<MyCardsPresenter>();
    }
    UpdateCardList();
}

// Returns to the saved-cards screen like OnSubmitSucceeded, but without reading the cards again,
// so the rows stay as they were.
void MyCardsPresenterVM::OnSubmitFailed() {
    if (const auto navigation = ViewManager::Instance()) {
        navigation->ReturnToPresenter<MyCardsPresenter>();
    }
}

}  // namespace varnholm
