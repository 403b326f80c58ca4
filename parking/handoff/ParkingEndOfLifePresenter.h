/*
 * Ties the general web notice screen to parking's notice model, adding a content control the
 * template must supply and an analytics name.
 */
#pragma once

#include "parking/handoff/ParkingEndOfLifeVM.h"
#include "ui/notices/WebNoticePresenter.h"

namespace varnholm {

/// The parking notice screen.
class ParkingEndOfLifePresenter : public WebNoticePresenter<ParkingEndOfLifeVM> {
    Q_OBJECT
    Q_PROPERTY(varnholm::StackLayoutControl* content MEMBER content_ REQUIRED)

public:
    std::optional<QString> AnalyticsName() const override { return QStringLiteral("ParkingEndOfLife"); }
};

}  // namespace varnholm
