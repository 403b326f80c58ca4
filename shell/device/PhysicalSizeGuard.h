#pragma once

#include "platform/layout/LayoutElement.h"
#include "platform/scene/Component.h"

namespace varnholm {

/// Keeps a rectangle at a physical size (by default an inch high) on any screen: each time the
/// rectangle changes size and strays from the target by more than the allowed difference, the
/// layout element's minimum and preferred sizes are set to what measures the target here.
class PhysicalSizeGuard : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(varnholm::layout::LayoutElement* layoutElement MEMBER _layoutElement)
    Q_PROPERTY(double targetHeightInches MEMBER _targetHeightInches)
    Q_PROPERTY(double targetWidthInches MEMBER _targetWidthInches)
    Q_PROPERTY(bool adjustHeight MEMBER _adjustHeight)
    Q_PROPERTY(bool adjustWidth MEMBER _adjustWidth)
    Q_PROPERTY(double defaultDPI MEMBER _defaultDPI)
    Q_PROPERTY(double allowedDiffInches MEMBER _allowedDiffInches)

public:
    layout::LayoutElement* _layoutElement = nullptr;
    double _targetHeightInches = 1;
    double _targetWidthInches = 1;
    bool _adjustHeight = false;
    bool _adjustWidth = false;
    double _defaultDPI = 200;
    double _allowedDiffInches = 0.1;

protected:
    void OnResized() override;
};

}  // namespace varnholm
