/*
 * Connects the flights screen's widgets to its view model: one page per tab, tab labels with their
 * colours, and a highlight that follows the active tab. Pages, buttons, labels and tab view models
 * are matched by index alone. A click on a button goes to SelectTab in the view model, and the
 * change of ActiveTab comes back to ShowTab. Flash timers run on the scene's clock and are held in
 * flashes_, which is cleared along with the bindings.
 */
#include "travel/flights/FlightsPresenter.h"

#include "platform/scene/Scene.h"
#include "travel/common/Palette.h"
#include "travel/common/TabPages.h"
#include "travel/flights/FlightListControl.h"

namespace varnholm {

FlightsPresenter::FlightsPresenter() {
    auto options = std::make_shared<WhiteTitleBarStyle>();
    options->TitleKey = QStringLiteral("Flights.Title");
    titleBarOptions_.SetValue(options);
}

void FlightsPresenter::OnRemovedFromBackStack() {
    // The polls are ended while the view model can still be reached, before the base class handles
    // the removal.
    if (const auto vm = ViewModel()) {
        vm->StopPolling();
    }
    CustomPresenter<FlightsPresenterVM>::OnRemovedFromBackStack();
}

void FlightsPresenter::OnViewModelChanged(const std::shared_ptr<FlightsPresenterVM>&,
                                          const std::shared_ptr<FlightsPresenterVM>& newValue) {
    if (newValue) {
        _headerContent->SetViewModel(newValue->SearchVM);
    }
    // Without a view model an empty tab list is handed over, so TabPageVM is not touched.
    RebuildTabPages<FlightListControl>(pageObjects_,
                                       newValue ? newValue->TabPageVM->TabVMs.Value() : std::vector<TabVM>{}, *_pages,
                                       QString::fromLatin1(ListTemplate));
    for (const auto& page : pageObjects_) {
        page->FillParent();
    }
}

void FlightsPresenter::SetBindingsOverride(rx::CompositeDisposable& bindings) {
    // The order must match DeparturesTab, ArrivalsTab and MyFlightsTab (0, 1, 2), because one
    // index picks the button, the label and the view model.
    _tabButtons = {_departuresTab, _arrivalsTab, _myFlightsTab};
    _tabLabels = {_departuresLabel, _arrivalsLabel, _myFlightsLabel};
    TabPageVM& tabs = *ViewModel()->TabPageVM;
    const auto& tabVMs = tabs.TabVMs.Value();
    for (int i = 0; i < _tabButtons.size() && i < static_cast<int>(tabVMs.size()); ++i) {
        const auto& button = tabVMs[static_cast<std::size_t>(i)].ButtonVM;
        _tabLabels[i]->SetCapitalize(button->CapitalizeLocalizedLabel.Value());
        _tabLabels[i]->SetLocalizedKey(button->LocalizedLabelKey.Value().value_or(QString()));
        _tabLabels[i]->Refresh();
        button->CurrentColor().Subscribe(bindings, [label = _tabLabels[i]](const ColorName& color) {
            label->TextObject()->SetColor(PaletteColor(color));
        });
        button->HighlightColor().Subscribe(bindings, [this, i](const ColorName& color) { Flash(i, color); });
        // The click handler holds the view model weakly, so the binding does not keep it alive.
        _tabButtons[i]->Clicked().Subscribe(bindings, [weak = std::weak_ptr(ViewModel()), i](const rx::Unit&) {
            if (const auto vm = weak.lock()) {
                vm->TabPageVM->SelectTab(i);
            }
        });
    }
    tabs.SelectTab(tabs.InitialSelectedTabIndex);
    tabs.ActiveTab.Subscribe(bindings, [this](const int& index) { ShowTab(index); });
    bindings.Add(rx::Disposable([this] { flashes_.Clear(); }));
}

void FlightsPresenter::ShowTab(int index) {
    for (int i = 0; i < pageObjects_.size(); ++i) {
        if (pageObjects_[i]) {
            pageObjects_[i]->SetActive(i == index);
        }
    }
    if (index >= 0 && index < _tabButtons.size()) {
        // The highlight moves by whole tab widths and so relies on equally wide tabs: width 120
        // and index 2 give x = 240.
        const double width = _tabButtons[index]->Object()->Size().x();
        _tabHighlight->SetAnchoredPosition({width * index, _tabHighlight->AnchoredPosition().y()});
    }
}

void FlightsPresenter::Flash(int index, ColorName color) {
    if (index < 0 || index >= _tabLabels.size()) {
        return;
    }
    // The label takes the flash colour for a moment and then its own colour again.
    widgets::TextElement* text = _tabLabels[index]->TextObject();
    text->SetColor(PaletteColor(color));
    if (scene::Scene* scene = Object()->GetScene()) {
        // The label or the tab may be gone when the timer fires, so both are checked then. The
        // colour is also read only then, so a tab selected in the meantime gets its present
        // colour, not the one from before the flash.
        const scene::ScenePtr<widgets::TextElement> target(text);
        const std::weak_ptr<TabButtonVM> button = ViewModel()->TabPageVM->TabVMs.Value()[std::size_t(index)].ButtonVM;
        flashes_.Add(scene->GetClock().Schedule(std::chrono::milliseconds(FlashMs), [target, button] {
            const auto tab = button.lock();
            if (target && tab) {
                target->SetColor(PaletteColor(tab->CurrentColor().Value()));
            }
        }));
    }
}

}  // namespace varnholm
