/*
 * Binds the shared news screen to the traffic view model, with its own analytics name and the
 * content property that the base template cannot declare.
 */
#pragma once

#include "travel/news/NewsPresenter.h"
#include "travel/news/TrafficNewsPresenterVM.h"

namespace varnholm {

/// The traffic news screen.
class TrafficNewsPresenter : public NewsPresenter<TrafficNewsPresenterVM> {
    Q_OBJECT
    Q_PROPERTY(varnholm::ContentHostControl* content MEMBER _content REQUIRED)

public:
    std::optional<QString> AnalyticsName() const override { return QStringLiteral("Traffic news"); }
};

}  // namespace varnholm
