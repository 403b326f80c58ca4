#pragma once

#include <QRectF>
#include <QSizeF>

namespace varnholm::device {

/// The part of the screen that no notch, rounded corner or system bar covers.
class SafeArea {
public:
    virtual ~SafeArea() = default;

    /// The safe rectangle in pixels of a screen of `screen` pixels, measured from its bottom left.
    virtual QRectF Rect(const QSizeF& screen) const = 0;
};

}  // namespace varnholm::device
