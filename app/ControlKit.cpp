#include "app/ControlKit.h"

#include "app/PopupKit.h"

#include "ui/controls/ButtonControl.h"
#include "ui/controls/GraphicAspectRatioFitter.h"
#include "ui/controls/InputFieldControl.h"
#include "ui/controls/LabelControl.h"
#include "ui/controls/MultiHighlightButton.h"
#include "ui/controls/NetworkImageView.h"
#include "ui/controls/WebViewControl.h"
#include "ui/forms/FormFieldErrorView.h"
#include "ui/forms/FormPageView.h"
#include "ui/forms/FormTextInputController.h"
#include "ui/layout/DimensionChangedEvent.h"
#include "ui/layout/Fitter.h"
#include "ui/layout/ResizeTo.h"
#include "ui/layout/ResizeToChildren.h"
#include "ui/layout/StackLayoutControl.h"
#include "ui/layout/ViewportContentReseter.h"
#include "ui/popups/MultiChoicePopup.h"
#include "ui/progress/FailPresenter.h"
#include "ui/progress/ProgressPresenter.h"
#include "ui/progress/SuccessPresenter.h"
#include "ui/styles/ColorDefinitionHelper.h"

#include "shell/binding/ContentHostControl.h"
#include "shell/binding/ViewFactory.h"

#include <QQmlEngine>

namespace varnholm {

void RegisterControlKitQmlTypes() {
    static const bool registered = [] {
        constexpr const char* uri = "Varnholm.Controls";
        qmlRegisterType<ColorDefinitionHelper>(uri, 1, 0, "ColorDefinitionHelper");
        qmlRegisterType<ResizeToChildren>(uri, 1, 0, "ResizeToChildren");
        qmlRegisterType<ResizeTo>(uri, 1, 0, "ResizeTo");
        qmlRegisterType<Fitter>(uri, 1, 0, "Fitter");
        qmlRegisterType<ViewportContentReseter>(uri, 1, 0, "ViewportContentReseter");
        qmlRegisterType<DimensionChangedEvent>(uri, 1, 0, "DimensionChangedEvent");
        qmlRegisterType<MultiHighlightButton>(uri, 1, 0, "MultiHighlightButton");
        qmlRegisterType<ButtonControl>(uri, 1, 0, "ButtonControl");
        qmlRegisterType<LabelControl>(uri, 1, 0, "LabelControl");
        qmlRegisterType<StackLayoutControl>(uri, 1, 0, "StackLayoutControl");
        qmlRegisterType<FormFieldErrorView>(uri, 1, 0, "FormFieldErrorView");
        qmlRegisterType<FormPageView>(uri, 1, 0, "FormPageView");
        qmlRegisterType<FormTextInputController>(uri, 1, 0, "FormTextInputController");
        qmlRegisterType<FormPasswordInputController>(uri, 1, 0, "FormPasswordInputController");
        qmlRegisterType<GraphicAspectRatioFitter>(uri, 1, 0, "GraphicAspectRatioFitter");
        qmlRegisterType<NetworkImageView>(uri, 1, 0, "NetworkImageView");
        qmlRegisterType<WebViewControl>(uri, 1, 0, "WebViewControl");
        qmlRegisterType<InputFieldControl>(uri, 1, 0, "InputFieldControl");
        qmlRegisterType<ContentHostControl>(uri, 1, 0, "ContentHostControl");
        qmlRegisterType<SuccessPresenter>(uri, 1, 0, "SuccessPresenter");
        qmlRegisterType<FailPresenter>(uri, 1, 0, "FailPresenter");
        qmlRegisterType<ProgressPresenter>(uri, 1, 0, "ProgressPresenter");
        qmlRegisterType<MultiChoicePopup>(uri, 1, 0, "MultiChoicePopup");
        RegisterPopupKitQmlTypes(uri);
        return true;
    }();
    (void)registered;
}

void RegisterControlKitMappings(ViewFactory& factory) {
    factory.AddMapping<ButtonControlViewModel, ButtonControl>();
    factory.AddMapping<LabelControlViewModel, LabelControl>();
    factory.AddMapping<StackLayoutViewModel, StackLayoutControl>();
    factory.AddMapping<WebViewVM, WebViewControl>();
    factory.AddMapping<InputFieldControlViewModel, InputFieldControl>();
    factory.AddMapping<MultiChoicePopupVM, MultiChoicePopup>();
    RegisterPopupKitMappings(factory);
}

}  // namespace varnholm
