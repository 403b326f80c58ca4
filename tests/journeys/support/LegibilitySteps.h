#pragma once

#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/ShownTexts.h"
#include "tests/support/AppDriver.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QHash>
#include <QImage>

#include <algorithm>
#include <cmath>

namespace varnholm::testing {

inline double RelativeLuminance(const QColor& c) {
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

/// How well the drawn words `text` stand out from what lies behind them, as the traveller sees
/// it: the strongest contrast between any pixel of the text's box and the box's commonest colour,
/// its background. 0 when the text is not drawn.
inline double DrawnContrast(const AppDriver& app, const QString& text) {
    const scene::SceneObject* found = widgets::ShownTexts::Find(app.GetApp().GetScene(), app.GetApp().Window(), text);
    if (!found) {
        ADD_FAILURE() << "No visible text \"" << text.toStdString() << "\"";
        return 0;
    }
    const QImage shot = app.Screenshot();
    const QRect box =
        found->mapRectToScene(QRectF(0, 0, found->width(), found->height())).toAlignedRect() & shot.rect();
    QHash<QRgb, int> counts;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            ++counts[shot.pixel(x, y)];
        }
    }
    if (counts.isEmpty()) {
        return 0;
    }
    const auto commonest = std::max_element(counts.cbegin(), counts.cend());
    const double background = RelativeLuminance(QColor(commonest.key()));
    double strongest = 1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double pixel = RelativeLuminance(QColor(it.key()));
        strongest = std::max(strongest, (std::max(pixel, background) + 0.05) / (std::min(pixel, background) + 0.05));
    }
    return strongest;
}

}  // namespace varnholm::testing
