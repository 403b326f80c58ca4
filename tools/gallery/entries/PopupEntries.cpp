/*
 * Adds the gallery entries for popups, result screens and sample forms. Popups go to the overlay
 * and screens to the navigation, and what a popup answers is dropped. The form entries share one
 * builder, which works in two stages: a function adds fields to the first page and returns a
 * second function, which is run once the form is on show and puts those fields in their states.
 * Dates come from the app's clock rather than the system's, so they follow whatever time the app
 * is given.
 */
#include "shell/navigation/ViewManager.h"
#include "shell/popups/OverlayManager.h"
#include "tools/gallery/GalleryEntries.h"
#include "ui/controls/ButtonControlViewModel.h"
#include "ui/controls/ControlTexts.h"
#include "ui/controls/LabelControlViewModel.h"
#include "ui/forms/FormDateTimeInputController.h"
#include "ui/forms/FormDropDownInputController.h"
#include "ui/forms/FormPresenter.h"
#include "ui/forms/FormTextInputController.h"
#include "ui/forms/FormToggleInputController.h"
#include "ui/pickers/CalendarPickerViewModel.h"
#include "ui/pickers/DateTimeControlViewModel.h"
#include "ui/pickers/TimePickerControlViewModel.h"
#include "ui/popups/MultiChoicePopupVM.h"
#include "ui/popups/OkCancelPopupControlViewModel.h"
#include "ui/popups/PopupVM.h"
#include "ui/popups/SnackbarPopupVM.h"
#include "ui/popups/SplashPopupVM.h"
#include "ui/popups/TextPopupControlViewModel.h"
#include "ui/progress/FullScreenProgressVM.h"
#include "ui/styles/ButtonStylePresets.h"
#include "ui/styles/LabelStyle.h"

#include "platform/layout/LayoutRebuilder.h"
#include "platform/layout/StackLayoutGroup.h"
#include "platform/rx/Return.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Templates.h"
#include "platform/time/Clock.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/TextElement.h"
#include "platform/widgets/Toggle.h"

namespace varnholm::gallery {
namespace {

/// A sample form for the sheets: it never submits anywhere.
class SampleForm : public FormPresenter {
protected:
    // Both outcomes are left empty because the sample has nowhere to go after a submit.
    void SuccessPresenterCallback() override {}
    void FailPresenterCallback() override {}
    // `Never` neither emits, completes nor fails, so a submit started here stays pending and gives
    // no result to act on.
    rx::Observable<bool> SubmitAction(const QVariantMap&) override { return rx::Never<bool>(); }
    QString AnalyticsBaseName() const override { return QStringLiteral("Sample"); }
};

/// A field from its template, captioned and placed in the page's column.
template <class Controller>
Controller* AddField(App& app, scene::SceneObject* column, const QString& templateName, const QString& captionKey,
                     bool required) {
    // The template must carry a `Controller` on its top object and have its label connected, since
    // both are used right away without a check.
    scene::SceneObject* field = app.GetScene().GetTemplates().Instantiate(templateName, column);
    auto* controller = field->GetComponent<Controller>();
    // The caption key doubles as the field's id, so fields with the same caption have the same id,
    // as the two `Form.Caption.Email` fields of `FieldStates` do.
    controller->Id = captionKey;
    controller->IsRequired = required;
    // The label gets finished text, not a key, so the translations must be loaded before the form
    // is opened.
    controller->Label->SetText(ControlTexts::Translate(captionKey));
    return controller;
}

/// A title and a button: the body of the content popups, the title in `titleColor`.
std::shared_ptr<StackLayoutViewModel> SampleContent(const QString& titleKey, const ButtonStyle& button,
                                                    ColorName titleColor = ColorName::BackgroundDark) {
    // Starts with no children; the order of the `Add` calls below puts the title before the
    // button.
    auto content = std::make_shared<StackLayoutViewModel>(std::vector<ViewModelPtr>{});
    content->Spacing.SetValue(24);
    content->ForceControlChildWidth.SetValue(true);
    LabelStyle title;
    // Handed over as a key, untranslated, unlike the captions in `AddField`.
    title.TextKey = titleKey;
    title.FontSize = 20;
    title.FontFamilyPath = QStringLiteral("fonts/Inter-SemiBold");
    title.ColorName = titleColor;
    title.TextAlignment = TextAlignmentOptions::Top;
    content->Children.Add(std::make_shared<LabelControlViewModel>(title));
    content->Children.Add(std::make_shared<ButtonControlViewModel>(button));
    return content;
}

// Gives the object a name and a parent and nothing more; size, anchors and components are left to
// the caller.
scene::SceneObject* NewObject(const QString& name, scene::SceneObject* parent) {
    auto* object = new scene::SceneObject;
    object->SetName(name);
    object->SetParent(parent);
    return object;
}

/// A form screen of `pages` pages; the first one holds the fields that `fill` adds and puts in
/// their states once the form is shown.
void OpenForm(App& app, int pages, const std::function<std::function<void()>(App&, scene::SceneObject*)>& fill) {
    // Builds from the outside in: a root with the background, a container for the pages, then the
    // pages. The form component goes on the root last, when its pages are there.
    scene::SceneObject* root = NewObject(QStringLiteral("SampleForm"), app.GetScene().Root());
    root->FillParent();
    root->AddComponent<widgets::Picture>()->SetColor(QColor(0xf2, 0xf4, 0xf7));
    scene::SceneObject* container = NewObject(QStringLiteral("Pages"), root);
    container->SetAnchors({0, 0}, {1, 1});
    container->SetSizeDelta({-32, -96});
    container->SetAnchoredPosition({0, -32});
    auto* stack = container->AddComponent<layout::VerticalLayoutGroup>();
    stack->SetSpacing(8);
    stack->SetChildControlWidth(true);
    stack->SetChildForceExpandHeight(false);
    // Stays empty until `fill` has run for the first page, and also if `fill` returns nothing to
    // run.
    std::function<void()> showStates;
    // With `pages` at 3 this makes "Page 1" to "Page 3" in that order, all children of the
    // container.
    for (int i = 0; i < pages; ++i) {
        scene::SceneObject* page = NewObject(QStringLiteral("Page %1").arg(i + 1), container);
        page->SetSizeDelta({343, 520});
        auto* column = page->AddComponent<layout::VerticalLayoutGroup>();
        column->SetSpacing(12);
        column->SetChildControlWidth(true);
        column->SetChildForceExpandHeight(false);
        // The later pages stay without fields; they are there to give the form its page count.
        if (i == 0) {
            showStates = fill(app, page);
        }
        // Attached after `fill`, so the page's fields are in place when its page view arrives.
        page->AttachComponent(new FormPageView);
    }
    auto* form = new SampleForm;
    // The container is passed by property name, which the compiler can't check: Qt takes a name
    // the class doesn't declare as a new dynamic property, and the form would not get its
    // container. It is set before the form is attached, so the form has it from then on.
    form->setProperty("pageContainer", QVariant::fromValue(container));
    root->AttachComponent(form);
    app.Navigation().AddTopPresenter(form, true);
    // The states wait until the form has been added, because focus, error views and an open list
    // act on fields that are on show. Calling an empty `std::function` would throw, hence the
    // check.
    if (showStates) {
        showStates();
    }
}

// Shows five fields side by side: filled, focused, in error, read-only, and a required toggle left
// off. The returned function holds plain pointers to the controllers, so it must run while the
// page still exists; `OpenForm` runs it before returning.
std::function<void()> FieldStates(App& app, scene::SceneObject* page) {
    const QString text = QStringLiteral("controls/FormTextField");
    auto* filled = AddField<FormTextInputController>(app, page, text, QStringLiteral("Form.Caption.Name"), false);
    auto* focused = AddField<FormTextInputController>(app, page, text, QStringLiteral("Form.Caption.Email"), true);
    auto* invalid =
        AddField<FormTextInputController>(app, page, text, QStringLiteral("Form.Caption.PhoneNumber"), true);
    // Has the same caption as the focused field but isn't required.
    auto* disabled = AddField<FormTextInputController>(app, page, text, QStringLiteral("Form.Caption.Email"), false);
    auto* terms = AddField<FormToggleInputController>(app, page, QStringLiteral("controls/FormToggleField"),
                                                      QStringLiteral("Form.Caption.AcceptTerms"), true);
    return [filled, focused, invalid, disabled, terms] {
        filled->SetContent(QStringLiteral("Aino Virtanen"));
        // This field is left empty on purpose and gets no `OnEdit`, so that it shows focus without
        // the error its required, empty content could bring.
        focused->Object()->GetComponentInChildren<widgets::InputField>()->ActivateInputField();
        // Nothing has been typed into this required field, so the edit is reported on empty
        // content. It comes first because `LastResult` is read just after it.
        invalid->OnEdit();
        // A field may come without an error view, in which case there is nothing to show the
        // result in.
        if (invalid->ErrorView) {
            invalid->ErrorView->SetValidationResult(invalid->LastResult());
        }
        // The text goes straight into the input, not through `SetContent` as for the filled field.
        // The error view is cleared last, so that nothing the change of text may have brought up
        // stays visible.
        auto* input = disabled->Object()->GetComponentInChildren<widgets::InputField>();
        input->SetText(QStringLiteral("aino@example.fi"));
        input->SetReadOnly(true);
        disabled->ClearErrorView();
        // Same steps as for the invalid text field, here with a required toggle that was never
        // switched on.
        terms->OnEdit();
        if (terms->ErrorView) {
            terms->ErrorView->SetValidationResult(terms->LastResult());
        }
    };
}

/// A required choice of terminal, its three choices in the loaded language.
FormDropDownInputController* AddTerminalChoice(App& app, scene::SceneObject* page) {
    auto* terminal = AddField<FormDropDownInputController>(app, page, QStringLiteral("controls/FormDropDownField"),
                                                           QStringLiteral("Form.Caption.Terminal"), true);
    // Each option pairs a translated text with a fixed id, so the id stays the same in every
    // language.
    QList<widgets::Dropdown::Option> options;
    for (const char* id : {"T1", "T2", "T2LeftSide"}) {
        // The id is also the last part of the translation key: `T2LeftSide` gives
        // `Travel.TimeView.Security.Label.T2LeftSide`. A new id therefore needs a text under that
        // key.
        const QString key = QStringLiteral("Travel.TimeView.Security.Label.") + QLatin1String(id);
        options.append({ControlTexts::Translate(key), QLatin1String(id)});
    }
    terminal->DropDown()->SetOptions(options);
    return terminal;
}

// Shows the drop-down, date and toggle fields with values in them, plus a toggle that can't be
// used. The date field is missing from the returned function because `Init` gives it its value
// while the page is being built.
std::function<void()> MoreFieldKinds(App& app, scene::SceneObject* page) {
    auto* terminal = AddTerminalChoice(app, page);
    auto* when = AddField<FormDateTimeInputController>(app, page, QStringLiteral("controls/FormDateTimeField"),
                                                       QStringLiteral("Form.Caption.VisitTime"), true);
    // Converted to local time before the field gets it, so all three times below are local as
    // well.
    const QDateTime now = app.GetClock().UtcNow().toLocalTime();
    // With the clock at 10:00 the arguments are 11:00 today, 10:00 today and 10:00 thirty days on,
    // so the first lies between the other two.
    when->Init(now.addSecs(3600), now, now.addDays(30));
    auto* terms = AddField<FormToggleInputController>(app, page, QStringLiteral("controls/FormToggleField"),
                                                      QStringLiteral("Form.Caption.AcceptTerms"), true);
    auto* disabled = AddField<FormToggleInputController>(app, page, QStringLiteral("controls/FormToggleField"),
                                                         QStringLiteral("Form.Caption.AcceptTerms"), false);
    return [terminal, terms, disabled] {
        // `T2` is the id of the second option from `AddTerminalChoice`, not its visible text;
        // renaming the id there means changing it here.
        terminal->SetContent(QStringLiteral("T2"));
        terms->SetContent(true);
        // Turned off on the toggle widget itself; the controller's content is left as it was.
        disabled->Object()->GetComponentInChildren<widgets::Toggle>()->SetInteractable(false);
    };
}

/// The choice of terminal open over the fields below it, after Next found it empty.
std::function<void()> OpenDropDown(App& app, scene::SceneObject* page) {
    auto* terminal = AddTerminalChoice(app, page);
    // The controller isn't kept, since this field is there only to lie beneath the open list.
    AddField<FormTextInputController>(app, page, QStringLiteral("controls/FormTextField"),
                                      QStringLiteral("Form.Caption.Name"), false);
    // The three steps depend on their order: report the empty choice, lay out the page, open the
    // list. From the field, `Parent()->Parent()` goes up past the page to the container, so the
    // rebuild covers the page's place in the container as well as the field's place in the page.
    return [terminal] {
        terminal->OnEdit();
        // The list opens where the field stands, so the page is laid out first, as before a tap.
        layout::LayoutRebuilder::ForceRebuildLayoutImmediate(*terminal->Object()->Parent()->Parent());
        terminal->DropDown()->Show();
    };
}

}  // namespace

// Appends to `entries` and leaves what is already there alone. The lambdas capture nothing and get
// the app when they are run, so the entries can outlive this call.
void AddPopupEntries(std::vector<Entry>& entries) {
    // The texts are passed as translation keys.
    entries.push_back({"MultiChoicePopup", [](App& app) {
                           (void)app.Overlay().Show<PopupResult>(std::make_shared<MultiChoicePopupVM>(
                               QStringLiteral("Travel.ShutdownDescription"), QStringLiteral("Generic.Button.Cancel"),
                               QStringLiteral("Generic.Button.Ok"), QStringLiteral("Travel.ShutdownTitle")));
                       }});
    entries.push_back(
        {"Popup", [](App& app) {
             (void)app.Overlay().Show<PopupResult>(std::make_shared<PopupVM>(SampleContent(
                 QStringLiteral("Payment.Success.Title"), HollowBlueButtonStyle(QStringLiteral("Generic.Button.Ok")))));
         }});
    entries.push_back({"OkCancelPopupControl.Time", [](App& app) {
                           // The picker is made first and then handed to the popup as its content;
                           // the calendar entry below works the same way.
                           auto picker = std::make_shared<TimePickerControlViewModel>(QTime(10, 30), 6, 22, 15);
                           (void)app.Overlay().Show<PopupResult>(std::make_shared<OkCancelPopupControlViewModel>(
                               QStringLiteral("Lounge.ChooseTime"), picker, ColorName::BrightBlue, ColorName::MainText,
                               ColorName::MainText, 260.0f));
                       }});
    entries.push_back({"OkCancelPopupControl.Calendar", [](App& app) {
                           ParkingCalendarPickerStyle style;
                           // Left in UTC, while `MoreFieldKinds` converts to local time.
                           const QDateTime now = app.GetClock().UtcNow();
                           // The chosen range lies wholly after the first choosable date. With the
                           // clock at 10 June it runs from 13 to 19 June, and days from 10 June on
                           // can be chosen.
                           style.StartDate = now.addDays(3);
                           style.EndDate = now.addDays(9);
                           style.FirstChoosableDate = now;
                           auto calendar = std::make_shared<CalendarPickerViewModel>(style);
                           (void)app.Overlay().Show<PopupResult>(std::make_shared<OkCancelPopupControlViewModel>(
                               QStringLiteral("Lounge.ChooseDate"), calendar, ColorName::BrightBlue,
                               ColorName::MainText, ColorName::MainText, 560.0f));
                       }});
    // Shown without a `PopupResult` type, as are the splash and text popups below, whereas the
    // popups above ask for one.
    entries.push_back({"SnackbarPopup", [](App& app) {
                           (void)app.Overlay().Show(
                               std::make_shared<SnackbarPopupVM>(QStringLiteral("ViewManager.NoConnectionWarning"),
                                                                 QStringLiteral("Generic.Button.Ok"), false));
                       }});
    entries.push_back({"SplashPopup", [](App& app) {
                           // On the blue panel the button is white with blue text, as the survey's is.
                           FooterButtonStyle button(QStringLiteral("SignUp.Continue"));
                           // These three replace the preset's colours and have to be set before
                           // the style is handed to `SampleContent`, which builds the button from
                           // it.
                           button.BackgroundColor = ColorName::OffWhiteBackground;
                           button.BackgroundPressedColor = ColorName::MediumGrayBackground;
                           button.ForegroundColor = ColorName::BrightBlue;
                           // The title colour is given explicitly because the default,
                           // `BackgroundDark`, is meant for the plain popups and not for this blue
                           // panel.
                           auto splash = std::make_shared<SplashPopupVM>(
                               SampleContent(QStringLiteral("Travelling.Home"), button, ColorName::MainText));
                           // Set before `Show`, so the panel is blue from the moment it appears.
                           splash->BackgroundColorName.SetValue(ColorName::BrightBlue);
                           (void)app.Overlay().Show(splash);
                       }});
    entries.push_back({"TextPopupControl", [](App& app) {
                           auto popup = std::make_shared<TextPopupControlViewModel>();
                           // This popup takes the finished text, so the key is translated here,
                           // unlike the keys given to the other popups.
                           popup->Text = ControlTexts::Translate(QStringLiteral("Lounge.Info.Text"));
                           (void)app.Overlay().Show(popup);
                       }});
    entries.push_back({"SuccessPresenter", [](App& app) {
                           // The screen is fetched from the navigation instead of being made here.
                           // Its name and texts are set before it is added, so it comes up with
                           // them in place; the fail and progress entries keep the same order.
                           auto* screen = app.Navigation().GetPresenter<SuccessPresenter>();
                           screen->SetAnalyticsName(QStringLiteral("Payment Success"));
                           screen->SetTitleTextKey(QStringLiteral("Payment.Success.Title"));
                           screen->SetDescriptionTextKey(QStringLiteral("Payment.Success.Description"));
                           app.Navigation().AddTopPresenter(screen, false);
                       }});
    entries.push_back({"FailPresenter", [](App& app) {
                           auto* screen = app.Navigation().GetPresenter<FailPresenter>();
                           screen->SetAnalyticsName(QStringLiteral("Payment Fail"));
                           screen->SetTitleTextKey(QStringLiteral("Payment.Fail.Title"));
                           screen->SetDescriptionTextKey(QStringLiteral("Payment.Fail.Description"));
                           app.Navigation().AddTopPresenter(screen, false);
                       }});
    entries.push_back({"ProgressPresenter", [](App& app) {
                           auto* screen = app.Navigation().GetPresenter<ProgressPresenter>();
                           screen->SetAnalyticsName(QStringLiteral("Payment Progress"));
                           // Only a description is set, with no title as on the success and fail
                           // screens. Nothing in this entry ends the progress, so the screen stays
                           // up for viewing.
                           screen->SetDescriptionTextKey(QStringLiteral("Payment.Progress.Description"));
                           app.Navigation().AddTopPresenter(screen, false);
                       }});
    // The number is the page count: three pages here, of which the second and third are empty, and
    // two in the entries below.
    entries.push_back({"FormPresenter.FieldStates", [](App& app) { OpenForm(app, 3, FieldStates); }});
    entries.push_back({"FormPresenter.MoreFieldKinds", [](App& app) { OpenForm(app, 2, MoreFieldKinds); }});
    entries.push_back({"FormPresenter.DropDownOpen", [](App& app) { OpenForm(app, 2, OpenDropDown); }});
}

}  // namespace varnholm::gallery
