/*
 * Builds a button for each tab, and a page where the tab has content, and lets the scroll position
 * decide which tab is selected. A tap only asks the pager to change page; when the content root
 * then moves, its rectChanged signal calls FollowScroll, which selects the tab and moves the bar.
 * Rebuilding the tabs forgets the last offset and selection, so the next pass works both out
 * afresh.
 */
#include "ui/controls/TabPage.h"

#include "ui/controls/TabPageGeometry.h"

#include "shell/binding/ViewFactory.h"
#include "shell/navigation/ViewManager.h"

#include "platform/scene/TransformExtensions.h"

namespace varnholm {

void TabPage::SetBindingsOverride(rx::CompositeDisposable& bindings) {
    TabPageVM& vm = *ViewModel();
    // The tab page fills the place its template gives it; its alignments are not applied.
    vm.ShowShadow.Subscribe(bindings, [this](const bool& show) { shadow_->SetActive(show); });
    vm.TabVMs.Subscribe(bindings, [this](const std::vector<TabVM>& tabs) { BuildTabs(tabs); });
    bindings.Add(vm.TabClicks().Subscribe([this](const int& index) { pager_->ChangePage(index); }));
    // The content root moves as the pages scroll; it announces each move, so nothing is polled.
    initialPageDone_ = false;
    scrollSeen_ = false;
    // Drops a connection left from an earlier binding, which would otherwise run FollowScroll
    // twice per move.
    disconnect(scrollWatch_);
    scrollWatch_ = connect(contentRoot_, &scene::SceneObject::rectChanged, this, &TabPage::FollowScroll);
    FollowScroll();
}

void TabPage::BuildTabs(const std::vector<TabVM>& tabs) {
    scene::TransformExtensions::DestroyChildren(*tabRow_);
    scene::TransformExtensions::DestroyChildren(*contentRoot_);
    // The bar was a child of the row just cleared. A selection of -1 matches no computed index, so
    // the next pass selects a tab even if the index is the same as before.
    bar_ = nullptr;
    selected_ = -1;
    scrollSeen_ = false;
    tabCount_ = static_cast<int>(tabs.size());
    const auto manager = ViewManager::Instance();
    if (tabs.empty() || !manager) {
        ViewModel()->SelectTab(0);
        return;
    }
    ViewFactory& factory = manager->ViewFactory();
    for (const TabVM& tab : tabs) {
        factory.Instantiate(tab.ButtonVM, tabRow_);
        if (tab.ContentVM) {
            factory.Instantiate(tab.ContentVM, contentRoot_);
        }
    }
    const auto& highlight = ViewModel()->SelectedTabHighLightVm;
    highlight->Width.SetValue(static_cast<float>(TabPageGeometry::BarWidth(contentMask_->Size().x(), tabCount_)));
    bar_ = factory.Instantiate(highlight, tabRow_);
    FollowScroll();
}

void TabPage::FollowScroll() {
    const auto& vm = ViewModel();
    if (!vm) {
        return;
    }
    const double maskWidth = contentMask_->Size().x();
    const double contentWidth = contentRoot_->Size().x();
    // The first page shows once the pages are laid out at least one view wide.
    if (!initialPageDone_ && tabCount_ > 0 && maskWidth > 0 && contentWidth >= maskWidth) {
        // Set before ChangePage, because a move of the content root can call this method again and
        // would ask for the initial page twice.
        initialPageDone_ = true;
        pager_->ChangePage(vm->InitialSelectedTabIndex);
    }
    const double x = contentRoot_->AnchoredPosition().x();
    if (scrollSeen_ && x == lastX_) {
        return;
    }
    scrollSeen_ = true;
    lastX_ = x;
    // With three tabs, a mask 300 wide and content 900 wide at x = -300, the position is 300 / 600
    // = 0.5, the index 1, and the bar is 100 wide at offset 100.
    const double position = TabPageGeometry::NormalisedPosition(x, contentWidth, tabCount_);
    const int index = TabPageGeometry::SelectedIndex(position, tabCount_);
    if (index != selected_ && tabCount_ > 0) {
        selected_ = index;
        vm->SelectTab(index);
    }
    if (bar_ && tabCount_ > 0) {
        vm->SelectedTabHighLightVm->Width.SetValue(static_cast<float>(TabPageGeometry::BarWidth(maskWidth, tabCount_)));
        vm->SelectedTabHighLightVm->Position.SetValue(
            static_cast<float>(TabPageGeometry::BarPosition(maskWidth, position, tabCount_)));
    }
}

void TabPage::ClearBindingsOverride() {
    disconnect(scrollWatch_);
}

void TabPage::OnDestroying() {
    disconnect(scrollWatch_);
    CustomControl::OnDestroying();
}

}  // namespace varnholm
