#pragma once

#include "platform/rx/ReactiveProperty.h"
#include "shell/binding/ICustomControlViewModel.h"

#include <memory>
#include <type_traits>
#include <vector>

namespace varnholm {

/// A stack of pages inside one screen; Back first pops a page.
class MultiPageVM : public ICustomControlViewModel {
public:
    /// The page shown; null before the first navigation.
    const rx::ReactiveProperty<ViewModelPtr>& CurrentPageViewModel() const { return _currentPageViewModel; }

    /// Pushes `page` and shows it, unless it is already the current page.
    void Navigate(const ViewModelPtr& page) {
        if (!page || page == _currentPageViewModel.Value()) {
            return;
        }
        _pageStack.push_back(page);
        _currentPageViewModel.SetValue(page);
    }

    /// Pushes a new page of type T unless the current page already is one.
    template <class T>
    void Navigate() {
        if (!std::dynamic_pointer_cast<T>(_currentPageViewModel.Value()) ||
            typeid(*_currentPageViewModel.Value()) != typeid(T)) {
            Navigate(std::make_shared<T>());
        }
    }

    /// Pushes a page made from `param`, unless the current page is of that type and was made for
    /// the same parameter object. The parameter is held weakly.
    template <class TPageVM, class TParam>
    void Navigate(const std::shared_ptr<TParam>& param) {
        static_assert(std::is_constructible_v<TPageVM, std::shared_ptr<TParam>>,
                      "No contructor found for TPageVM with a single parameter of type TParam");
        static_assert(std::is_base_of_v<ICustomControlViewModel, TPageVM>, "A page is a view model");
        const ViewModelPtr& current = _currentPageViewModel.Value();
        const auto previous = _previousNavigationParam.lock();
        if (current && typeid(*current) == typeid(TPageVM) && param && previous && previous == param) {
            return;
        }
        Navigate(std::make_shared<TPageVM>(param));
        _previousNavigationParam = param;
    }

    /// Pops the current page when at least two are stacked; false, changing nothing, otherwise.
    virtual bool NavigateBack() {
        if (_pageStack.size() < 2) {
            return false;
        }
        _pageStack.pop_back();
        _currentPageViewModel.SetValue(_pageStack.back());
        return true;
    }

    std::size_t PageCount() const { return _pageStack.size(); }

private:
    std::weak_ptr<const void> _previousNavigationParam;
    rx::ReactiveProperty<ViewModelPtr> _currentPageViewModel;
    std::vector<ViewModelPtr> _pageStack;
};

}  // namespace varnholm
