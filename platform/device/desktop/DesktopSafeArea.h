#pragma once

#include "platform/device/SafeArea.h"

#include <QMarginsF>

namespace varnholm::device {

/// A desktop window is safe to its edges; insets can be set to see how a phone's notch and
/// rounded corners would push the content in.
class DesktopSafeArea final : public SafeArea {
public:
    QRectF Rect(const QSizeF& screen) const override {
        return QRectF(insets_.left(), insets_.bottom(), screen.width() - insets_.left() - insets_.right(),
                      screen.height() - insets_.top() - insets_.bottom());
    }

    /// Pixels covered at each edge.
    void SetInsets(const QMarginsF& insets) { insets_ = insets; }

private:
    QMarginsF insets_;
};

}  // namespace varnholm::device
