/*
 * Builds one page per tab view model and slides the row of pages so that the chosen one is in
 * view. A click goes to the view model's SelectTab, and ActiveTab then calls ShowTab, which stores
 * the index, lays out the pages and moves the highlight. Rebuilding the pages and resizing the
 * screen run the same layout with the stored index.
 */
#include "travel/security/SecurityForecastPresenter.h"

#include "travel/common/Palette.h"
#include "travel/common/TabPages.h"
#include "travel/security/SecurityForecastTabPage.h"

namespace varnholm {

SecurityForecastPresenter::SecurityForecastPresenter() {
    auto options = std::make_shared<varnholm::TitleBarOptions>();
    options->TitleKey = QStringLiteral("Travel.SecurityForecast.Title");
    titleBarOptions_.SetValue(options);
}

void SecurityForecastPresenter::OnViewModelChanged(const std::shared_ptr<SecurityForecastPresenterVM>&,
                                                   const std::shared_ptr<SecurityForecastPresenterVM>& newValue) {
    // Without a view model the list of tabs is empty. Fresh pages have no place in the row yet,
    // hence the layout right after.
    RebuildTabPages<SecurityForecastTabPage>(pageObjects_,
                                             newValue ? newValue->TabPageVM->TabVMs.Value() : std::vector<TabVM>{},
                                             *_tabPageInstance, QString::fromLatin1(PageTemplate));
    LayOutPages();
}

void SecurityForecastPresenter::SetBindingsOverride(rx::CompositeDisposable& bindings) {
    TabPageVM& tabs = *ViewModel()->TabPageVM;
    const QList<widgets::Button*> buttons = {_firstTab, _secondTab};
    const QList<widgets::TextElement*> labels = {_firstLabel, _secondLabel};
    const auto& tabVMs = tabs.TabVMs.Value();
    // The shorter of the two lists sets the limit, so a surplus button or tab view model stays
    // unbound.
    for (int i = 0; i < buttons.size() && i < static_cast<int>(tabVMs.size()); ++i) {
        const auto& button = tabVMs[std::size_t(i)].ButtonVM;
        // The text is read once, while the colour below is followed for as long as the bindings
        // live.
        labels[i]->SetText(button->LabelText.Value().value_or(QString()));
        button->CurrentColor().Subscribe(
            bindings, [label = labels[i]](const ColorName& color) { label->SetColor(PaletteColor(color)); });
        // The weak pointer keeps the click handler from holding the view model alive.
        buttons[i]->Clicked().Subscribe(bindings, [weak = std::weak_ptr(ViewModel()), i](const rx::Unit&) {
            if (const auto vm = weak.lock()) {
                vm->TabPageVM->SelectTab(i);
            }
        });
    }
    // Selected before ShowTab is subscribed, so that the view does not go through a previously
    // active tab first.
    tabs.SelectTab(tabs.InitialSelectedTabIndex);
    tabs.ActiveTab.Subscribe(bindings, [this](const int& index) { ShowTab(index); });
}

void SecurityForecastPresenter::OnResized() {
    LayOutPages();
}

void SecurityForecastPresenter::ShowTab(int index) {
    shownTab_ = index;
    LayOutPages();
    const double width = _firstTab->Object()->Size().x();
    // The first tab's width serves as the step for every index, which relies on equally wide tabs:
    // at 180 wide, index 1 puts the highlight at x 180.
    _tabHighlight->SetAnchoredPosition({width * index, _tabHighlight->AnchoredPosition().y()});
}

void SecurityForecastPresenter::LayOutPages() {
    // Both pages stay active, one beside the other; the strip moves so that the chosen one shows.
    const double width = _tabPageInstance->Size().x();
    for (int i = 0; i < pageObjects_.size(); ++i) {
        if (scene::SceneObject* page = pageObjects_[i].get()) {
            page->SetAnchors({0, 0}, {0, 1});
            page->SetPivot({0, 0.5});
            page->SetSizeDelta({width, 0});
            // With pages 400 wide and tab 1 shown, page 0 sits at -400 and page 1 at 0.
            page->SetAnchoredPosition({(i - shownTab_) * width, 0});
        }
    }
}

}  // namespace varnholm
