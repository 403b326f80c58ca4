#include "app/PopupKit.h"

#include "app/App.h"

#include "ui/forms/FormDateTimeInputController.h"
#include "ui/forms/FormDateTimePickerInit.h"
#include "ui/forms/FormDropDownInputController.h"
#include "ui/forms/FormImageInputController.h"
#include "ui/forms/FormProgressIndicator.h"
#include "ui/forms/FormToggleGroupInputController.h"
#include "ui/forms/FormToggleIdentifier.h"
#include "ui/forms/FormToggleInputController.h"
#include "ui/pickers/CalendarButtonsPopup.h"
#include "ui/pickers/CalendarPickerControl.h"
#include "ui/pickers/DateScroller.h"
#include "ui/pickers/DateTimeControl.h"
#include "ui/pickers/NumberCellView.h"
#include "ui/pickers/NumberScrollerView.h"
#include "ui/pickers/StringScrollerView.h"
#include "ui/pickers/TimePickerControl.h"
#include "ui/popups/OkCancelPopupControl.h"
#include "ui/popups/Popup.h"
#include "ui/popups/SnackbarPopup.h"
#include "ui/popups/SplashPopup.h"
#include "ui/popups/TextPopupControl.h"
#include "ui/progress/DefaultResultView.h"
#include "ui/progress/FailPresenter.h"
#include "ui/progress/FullScreenProgressControl.h"
#include "ui/progress/ProgressPresenter.h"
#include "ui/progress/SuccessPresenter.h"

#include "shell/binding/ViewFactory.h"
#include "shell/localisation/LocalizedTextLabel.h"

#include <QQmlEngine>

namespace varnholm {

void RegisterPopupKitQmlTypes(const char* uri) {
    qmlRegisterType<LocalizedTextLabel>(uri, 1, 0, "LocalizedTextLabel");
    qmlRegisterType<Popup>(uri, 1, 0, "Popup");
    qmlRegisterType<OkCancelPopupControl>(uri, 1, 0, "OkCancelPopupControl");
    qmlRegisterType<SnackbarPopup>(uri, 1, 0, "SnackbarPopup");
    qmlRegisterType<SplashPopup>(uri, 1, 0, "SplashPopup");
    qmlRegisterType<TextPopupControl>(uri, 1, 0, "TextPopupControl");
    qmlRegisterType<NumberCellView>(uri, 1, 0, "NumberCellView");
    qmlRegisterType<NumberScrollerView>(uri, 1, 0, "NumberScrollerView");
    qmlRegisterType<DateScroller>(uri, 1, 0, "DateScroller");
    qmlRegisterType<StringScrollerView>(uri, 1, 0, "StringScrollerView");
    qmlRegisterType<TimePickerControl>(uri, 1, 0, "TimePickerControl");
    qmlRegisterType<DateTimeControl>(uri, 1, 0, "DateTimeControl");
    qmlRegisterType<PickerDay>(uri, 1, 0, "PickerDay");
    qmlRegisterType<PickerMonth>(uri, 1, 0, "PickerMonth");
    qmlRegisterType<CalendarPickerControl>(uri, 1, 0, "CalendarPickerControl");
    qmlRegisterType<FormToggleInputController>(uri, 1, 0, "FormToggleInputController");
    qmlRegisterType<FormToggleGroupInputController>(uri, 1, 0, "FormToggleGroupInputController");
    qmlRegisterType<FormToggleIdentifier>(uri, 1, 0, "FormToggleIdentifier");
    qmlRegisterType<FormDropDownInputController>(uri, 1, 0, "FormDropDownInputController");
    qmlRegisterType<FormDateTimeInputController>(uri, 1, 0, "FormDateTimeInputController");
    qmlRegisterType<FormDateTimePickerInit>(uri, 1, 0, "FormDateTimePickerInit");
    qmlRegisterType<FormImageInputController>(uri, 1, 0, "FormImageInputController");
    qmlRegisterType<FormProgressIndicator>(uri, 1, 0, "FormProgressIndicator");
    qmlRegisterType<FormProgressIndicatorStepController>(uri, 1, 0, "FormProgressIndicatorStepController");
    qmlRegisterType<FullScreenProgressControl>(uri, 1, 0, "FullScreenProgressControl");
    qmlRegisterType<DefaultSuccessView>(uri, 1, 0, "DefaultSuccessView");
    qmlRegisterType<DefaultFailView>(uri, 1, 0, "DefaultFailView");
    qmlRegisterType<CalendarButtonsPopup>(uri, 1, 0, "CalendarButtonsPopup");
}

void RegisterPopupKitMappings(ViewFactory& factory) {
    factory.AddMapping<PopupVM, Popup>(QStringLiteral("popups/Popup"));
    factory.AddMapping<OkCancelPopupControlViewModel, OkCancelPopupControl>(
        QStringLiteral("popups/OkCancelPopupControl"));
    factory.AddMapping<SnackbarPopupVM, SnackbarPopup>(QStringLiteral("popups/SnackbarPopup"));
    factory.AddMapping<SplashPopupVM, SplashPopup>(QStringLiteral("popups/SplashPopup"));
    factory.AddMapping<TextPopupControlViewModel, TextPopupControl>(QStringLiteral("popups/TextPopupControl"));
    factory.AddMapping<TimePickerControlViewModel, TimePickerControl>();
    factory.AddMapping<DateTimeControlViewModel, DateTimeControl>();
    factory.AddMapping<CalendarPickerViewModel, CalendarPickerControl>();
    factory.AddMapping<FullScreenProgressVM, FullScreenProgressControl>();
}

void RegisterResultScreens(App& app) {
    app.RegisterPresenter(&SuccessPresenter::staticMetaObject, QStringLiteral("SuccessPresenter"));
    app.RegisterPresenter(&FailPresenter::staticMetaObject, QStringLiteral("FailPresenter"));
    app.RegisterPresenter(&ProgressPresenter::staticMetaObject, QStringLiteral("ProgressPresenter"));
}

}  // namespace varnholm
