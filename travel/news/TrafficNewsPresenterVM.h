#pragma once

#include "travel/news/NewsPresenterBaseVM.h"

namespace varnholm {

/// Traffic news: the list, or straight to one article whose back button then opens the list.
class TrafficNewsPresenterVM : public NewsPresenterBaseVM {
public:
    explicit TrafficNewsPresenterVM(const QString& initialArticle = {});
};

}  // namespace varnholm
