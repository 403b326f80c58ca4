#include "app/ControlKit.h"

#include "app/PopupKit.h"
#include "ui/behaviours/CarouselController.h"
#include "ui/behaviours/DropdownSelection.h"
#include "ui/behaviours/HorizontalScrollSpacer.h"
#include "ui/behaviours/LiveSearch.h"
#include "ui/behaviours/NavigateToNextOnEnter.h"
#include "ui/behaviours/NumberSelector.h"
#include "ui/behaviours/RecyclingListSnapInhibitor.h"
#include "ui/behaviours/ScrollBarHider.h"
#include "ui/behaviours/ScrollPositionDisplay.h"
#include "ui/behaviours/SequenceGenerator.h"
#include "ui/behaviours/ToggleSVGSwapper.h"
#include "ui/controls/BigButtonView.h"
#include "ui/controls/ButtonControl.h"
#include "ui/controls/ButtonListItem.h"
#include "ui/controls/CardControl.h"
#include "ui/controls/CheckboxControl.h"
#include "ui/controls/GraphicAspectRatioFitter.h"
#include "ui/controls/HeaderContentControl.h"
#include "ui/controls/IconButtonControl.h"
#include "ui/controls/ImageAspectCropper.h"
#include "ui/controls/ImageControl.h"
#include "ui/controls/InfoCardControl.h"
#include "ui/controls/InputFieldControl.h"
#include "ui/controls/LabelControl.h"
#include "ui/controls/LocalizedImage.h"
#include "ui/controls/MultiHighlightButton.h"
#include "ui/controls/NavigationTileControl.h"
#include "ui/controls/NetworkImageView.h"
#include "ui/controls/ScrollViewControl.h"
#include "ui/controls/ShoppingLeftRightFooterControl.h"
#include "ui/controls/SideContentButtonControl.h"
#include "ui/controls/TabButton.h"
#include "ui/controls/TabPage.h"
#include "ui/controls/TextTouchAreaController.h"
#include "ui/controls/TitleBarControl.h"
#include "ui/controls/TupleControl.h"
#include "ui/controls/WebViewControl.h"
#include "ui/forms/FormFieldErrorView.h"
#include "ui/forms/FormImageInputController.h"
#include "ui/forms/FormPageView.h"
#include "ui/forms/FormTextInputController.h"
#include "ui/layout/DimensionChangedEvent.h"
#include "ui/layout/Fitter.h"
#include "ui/layout/GridLayoutGroupExtended.h"
#include "ui/layout/ResizeTo.h"
#include "ui/layout/ResizeToChildren.h"
#include "ui/layout/StackLayoutControl.h"
#include "ui/layout/ViewportContentReseter.h"
#include "ui/popups/MultiChoicePopup.h"
#include "ui/progress/FailPresenter.h"
#include "ui/progress/PlaneProgressView.h"
#include "ui/progress/ProgressBar.h"
#include "ui/progress/ProgressControl.h"
#include "ui/progress/ProgressPresenter.h"
#include "ui/progress/ProgressView.h"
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
        qmlRegisterType<GridLayoutGroupExtended>(uri, 1, 0, "GridLayoutGroupExtended");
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
        qmlRegisterType<FormImageInputController>(uri, 1, 0, "FormImageInputController");
        qmlRegisterType<GraphicAspectRatioFitter>(uri, 1, 0, "GraphicAspectRatioFitter");
        qmlRegisterType<NetworkImageView>(uri, 1, 0, "NetworkImageView");
        qmlRegisterType<WebViewControl>(uri, 1, 0, "WebViewControl");
        qmlRegisterType<InputFieldControl>(uri, 1, 0, "InputFieldControl");
        qmlRegisterType<ContentHostControl>(uri, 1, 0, "ContentHostControl");
        qmlRegisterType<SuccessPresenter>(uri, 1, 0, "SuccessPresenter");
        qmlRegisterType<FailPresenter>(uri, 1, 0, "FailPresenter");
        qmlRegisterType<ProgressPresenter>(uri, 1, 0, "ProgressPresenter");
        qmlRegisterType<MultiChoicePopup>(uri, 1, 0, "MultiChoicePopup");
        qmlRegisterType<ButtonListItem>(uri, 1, 0, "ButtonListItem");
        qmlRegisterType<CardControl>(uri, 1, 0, "CardControl");
        qmlRegisterType<CheckboxControl>(uri, 1, 0, "CheckboxControl");
        qmlRegisterType<HeaderContentControl>(uri, 1, 0, "HeaderContentControl");
        qmlRegisterType<IconButtonControl>(uri, 1, 0, "IconButtonControl");
        qmlRegisterType<ImageControl>(uri, 1, 0, "ImageControl");
        qmlRegisterType<NavigationTileControl>(uri, 1, 0, "NavigationTileControl");
        qmlRegisterType<ScrollViewControl>(uri, 1, 0, "ScrollViewControl");
        qmlRegisterType<ShoppingLeftRightFooterControl>(uri, 1, 0, "ShoppingLeftRightFooterControl");
        qmlRegisterType<SideContentButtonControl>(uri, 1, 0, "SideContentButtonControl");
        qmlRegisterType<TitleBarControl>(uri, 1, 0, "TitleBarControl");
        qmlRegisterType<TupleControl>(uri, 1, 0, "TupleControl");
        qmlRegisterType<TabPage>(uri, 1, 0, "TabPage");
        qmlRegisterType<InfoCardControl>(uri, 1, 0, "InfoCardControl");
        qmlRegisterType<NumberSelector>(uri, 1, 0, "NumberSelector");
        qmlRegisterType<LiveSearch>(uri, 1, 0, "LiveSearch");
        qmlRegisterType<NavigateToNextOnEnter>(uri, 1, 0, "NavigateToNextOnEnter");
        qmlRegisterType<NavigateToNextOnEnterRichText>(uri, 1, 0, "NavigateToNextOnEnterRichText");
        qmlRegisterType<ToggleSVGSwapper>(uri, 1, 0, "ToggleSVGSwapper");
        qmlRegisterType<CarouselController>(uri, 1, 0, "CarouselController");
        qmlRegisterType<HorizontalScrollSpacer>(uri, 1, 0, "HorizontalScrollSpacer");
        qmlRegisterType<ScrollPositionDisplay>(uri, 1, 0, "ScrollPositionDisplay");
        qmlRegisterType<ScrollBarHider>(uri, 1, 0, "ScrollBarHider");
        qmlRegisterType<SequenceGenerator>(uri, 1, 0, "SequenceGenerator");
        qmlRegisterType<DropdownSelection>(uri, 1, 0, "DropdownSelection");
        qmlRegisterType<RecyclingListSnapInhibitor>(uri, 1, 0, "RecyclingListSnapInhibitor");
        qmlRegisterType<ImageAspectCropper>(uri, 1, 0, "ImageAspectCropper");
        qmlRegisterType<LocalizedImage>(uri, 1, 0, "LocalizedImage");
        qmlRegisterType<BigButtonView>(uri, 1, 0, "BigButtonView");
        qmlRegisterType<TextTouchAreaController>(uri, 1, 0, "TextTouchAreaController");
        qmlRegisterType<TabButton>(uri, 1, 0, "TabButton");
        qmlRegisterType<SelectedTabHighLight>(uri, 1, 0, "SelectedTabHighLight");
        qmlRegisterType<ProgressControl>(uri, 1, 0, "ProgressControl");
        qmlRegisterType<ProgressView>(uri, 1, 0, "ProgressView");
        qmlRegisterType<ProgressBar>(uri, 1, 0, "ProgressBar");
        qmlRegisterType<PlaneProgressView>(uri, 1, 0, "PlaneProgressView");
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
    factory.AddMapping<ButtonListItemVM, ButtonListItem>();
    factory.AddMapping<CardVM, CardControl>();
    factory.AddMapping<CheckboxControlViewModel, CheckboxControl>();
    factory.AddMapping<HeaderContentVM, HeaderContentControl>();
    factory.AddMapping<IconButtonControlViewModel, IconButtonControl>();
    factory.AddMapping<ImageControlViewModel, ImageControl>();
    factory.AddMapping<NavigationTileControlVM, NavigationTileControl>();
    factory.AddMapping<ScrollViewControlViewModel, ScrollViewControl>();
    factory.AddMapping<ShoppingLeftRightFooterVM, ShoppingLeftRightFooterControl>();
    factory.AddMapping<SideContentButtonVM, SideContentButtonControl>();
    factory.AddMapping<TitleBarVM, TitleBarControl>();
    factory.AddMapping<TupleVM, TupleControl>();
    factory.AddMapping<TabPageVM, TabPage>();
    factory.AddMapping<InfoCardVM, InfoCardControl>();
    factory.AddMapping<TabButtonVM, TabButton>();
    factory.AddMapping<SelectedTabHighLightVM, SelectedTabHighLight>();
    factory.AddMapping<ProgressControlVM, ProgressControl>();
    RegisterPopupKitMappings(factory);
}

}  // namespace varnholm
