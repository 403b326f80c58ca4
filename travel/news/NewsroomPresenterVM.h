#pragma once

#include "travel/news/NewsPresenterBaseVM.h"

namespace varnholm {

/// The newsroom, opened from the side menu once the menu has slid away.
class NewsroomPresenterVM : public NewsPresenterBaseVM {
public:
    explicit NewsroomPresenterVM(float openDelay);
};

}  // namespace varnholm
