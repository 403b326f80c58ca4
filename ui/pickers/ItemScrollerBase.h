#pragma once

#include "platform/scene/Component.h"
#include "platform/widgets/RecyclingList.h"

#include <QColor>
#include <QString>

namespace varnholm {

/// What every wheel takes from its template: the recycling list it drives and the look of its
/// cells. The wheels of each value type derive from `ItemScrollerView`, which builds on this.
class ItemScrollerBase : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(varnholm::widgets::RecyclingList* list MEMBER list_ REQUIRED)
    Q_PROPERTY(double cellSize MEMBER cellSize_)
    Q_PROPERTY(double fontSize MEMBER fontSize_)
    Q_PROPERTY(QString cellTemplate MEMBER cellTemplate_)
    Q_PROPERTY(QColor selectedColor MEMBER selectedColor_)
    Q_PROPERTY(QColor color MEMBER color_)

protected:
    widgets::RecyclingList* list_ = nullptr;
    double cellSize_ = 30;
    double fontSize_ = 24;
    QString cellTemplate_ = QStringLiteral("controls/NumberCellView");
    QColor selectedColor_ = Qt::black;
    QColor color_ = Qt::white;
};

}  // namespace varnholm
