#pragma once

#include "ui/styles/TabPageStyle.h"

#include "shell/binding/IUIViewModel.h"

#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace varnholm {

/// One tab button: its label (literal or by key), its colour and whether it is the selected one.
class TabButtonVM : public ICustomControlViewModel {
public:
    TabButtonVM(const ITabButtonStyle& style, std::optional<QString> labelText,
                std::optional<QString> localizedLabelKey, bool capitalizeLocalizedLabel,
                std::function<void()> buttonClickAction);

    rx::ReactiveProperty<std::optional<QString>> LabelText;
    rx::ReactiveProperty<std::optional<QString>> LocalizedLabelKey;
    rx::ReactiveProperty<bool> CapitalizeLocalizedLabel{false};
    rx::ReactiveProperty<ColorName> TabColor;
    rx::ReactiveProperty<bool> IsSelected{false};
    std::function<void()> ButtonClickAction;

    /// The label's colour: active while selected, inactive otherwise.
    rx::ReadOnlyReactiveProperty<ColorName> CurrentColor() const { return currentColor_.AsReadOnly(); }
    /// One colour per flash request.
    rx::Observable<ColorName> HighlightColor() const { return highlight_.AsObservable(); }
    /// Flashes the button in a colour once.
    void Highlight(ColorName colorName) { highlight_.OnNext(colorName); }

private:
    rx::ReactiveProperty<ColorName> currentColor_;
    rx::Subject<ColorName> highlight_;
    rx::CompositeDisposable subscriptions_;
};

/// The bar under the tab row that slides with the pages.
class SelectedTabHighLightVM : public ICustomControlViewModel {
public:
    SelectedTabHighLightVM(ColorName initialColor, float initialPosition, float initialWidth)
        : Color(initialColor), Position(initialPosition), Width(initialWidth) {}

    rx::ReactiveProperty<ColorName> Color;
    rx::ReactiveProperty<float> Position;
    rx::ReactiveProperty<float> Width;
};

/// A tab: its button and the page it shows.
struct TabVM {
    std::shared_ptr<TabButtonVM> ButtonVM;
    ViewModelPtr ContentVM;
    friend bool operator==(const TabVM&, const TabVM&) = default;
};

/// A row of tabs above paged content; the selected tab follows the scroll position.
class TabPageVM : public BaseUIViewModel {
public:
    explicit TabPageVM(const ITabPageStyle& style);

    const int InitialSelectedTabIndex;
    rx::ReactiveProperty<bool> ShowShadow;
    rx::ReactiveProperty<std::vector<TabVM>> TabVMs;
    const std::shared_ptr<SelectedTabHighLightVM> SelectedTabHighLightVm;
    rx::ReactiveProperty<int> ActiveTab{0};

    /// The index of each tapped tab.
    rx::Observable<int> TabClicks() const { return tabClicks_.AsObservable(); }

    /// Marks the tab at `index` as the selected one; the pages are moved by the control.
    void SelectTab(int index);
    /// Flashes one tab button; an index outside the list is ignored.
    void HighlightTab(int index, ColorName colorName);

private:
    rx::Subject<int> tabClicks_;
};

}  // namespace varnholm
