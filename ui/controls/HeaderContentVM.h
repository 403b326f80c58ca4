#pragma once

#include "ui/controls/ButtonControlViewModel.h"

#include <memory>

namespace varnholm {

/// A header above a content that fills the rest.
class HeaderContentVM : public ICustomControlViewModel {
public:
    HeaderContentVM(ViewModelPtr headerVm, ViewModelPtr contentVm)
        : HeaderVM(std::move(headerVm)), ContentVM(std::move(contentVm)) {}

    ViewModelPtr HeaderVM;
    ViewModelPtr ContentVM;
};

}  // namespace varnholm
