/*
 * Binds the lounge notice's view model to a stack layout, which has to be supplied as a property,
 * and reports a fixed analytics name.
 */
#pragma once

#include "shopping/handoff/LoungesEndOfLifeVM.h"

#include "ui/notices/WebNoticePresenter.h"

namespace varnholm::shopping {

/// The lounge notice screen.
class LoungesEndOfLifePresenter : public WebNoticePresenter<LoungesEndOfLifeVM> {
    Q_OBJECT
    Q_PROPERTY(varnholm::StackLayoutControl* content MEMBER content_ REQUIRED)

public:
    std::optional<QString> AnalyticsName() const override { return QStringLiteral("LoungesEndOfLife"); }
};

}  // namespace varnholm::shopping
