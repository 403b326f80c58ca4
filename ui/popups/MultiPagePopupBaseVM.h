#pragma once

#include "ui/popups/PopupControlViewModel.h"

#include "platform/rx/ReactiveProperty.h"

#include <any>
#include <memory>
#include <vector>

namespace varnholm {

/// A popup that shows one page of a stack at a time. Back walks back through the pages and
/// closes the popup from the first one, whether or not it allows dismissal.
template <class THostedVM, class TResult>
class MultiPagePopupBaseVM : public ResultPopupControlViewModel<TResult> {
public:
    using PagePtr = std::shared_ptr<THostedVM>;

    /// The page shown; empty until the first `Navigate`.
    const rx::ReactiveProperty<PagePtr>& CurrentPageViewModel() const { return currentPage_; }

    /// Pushes a page and shows it, also when it is the page shown already.
    void Navigate(PagePtr page) {
        pageStack_.push_back(page);
        currentPage_.SetValueAndForceNotify(page);
    }

    template <class T>
    void Navigate() {
        Navigate(std::make_shared<T>());
    }

    /// Pops the top page; false, changing nothing, with fewer than two pages.
    bool NavigateBack() {
        if (pageStack_.size() < 2) {
            return false;
        }
        pageStack_.pop_back();
        currentPage_.SetValueAndForceNotify(pageStack_.back());
        return true;
    }

    std::size_t PageCount() const { return pageStack_.size(); }

    void OnBackPressed() override {
        if (!NavigateBack()) {
            this->Close(TResult{});
        }
    }

private:
    rx::ReactiveProperty<PagePtr> currentPage_;
    std::vector<PagePtr> pageStack_;
};

/// The page-stack popup over any view models, closing with an untyped result.
class MultiPagePopupVM : public MultiPagePopupBaseVM<ICustomControlViewModel, std::any> {};

}  // namespace varnholm
