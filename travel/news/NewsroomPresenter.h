/*
 * Binds the shared news screen to the newsroom's view model and declares the content property
 * here, since a class template cannot carry Q_OBJECT.
 */
#pragma once

#include "travel/news/NewsPresenter.h"
#include "travel/news/NewsroomPresenterVM.h"

namespace varnholm {

/// The newsroom screen.
class NewsroomPresenter : public NewsPresenter<NewsroomPresenterVM> {
    Q_OBJECT
    Q_PROPERTY(varnholm::ContentHostControl* content MEMBER _content REQUIRED)

public:
    std::optional<QString> AnalyticsName() const override { return QStringLiteral("Newsroom"); }
};

}  // namespace varnholm
