#pragma once

#include "platform/rx/Disposable.h"
#include "platform/scene/Component.h"
#include "platform/widgets/RecyclingList.h"

#include <QColor>
#include <QList>
#include <QPointer>

namespace varnholm {

/// Up to seven dots under a recycling list that show where in the list the reader is. The dots
/// are made once from their template and reused.
class ScrollPositionDisplay : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(varnholm::widgets::RecyclingList* list MEMBER list_ REQUIRED)
    Q_PROPERTY(QString dotTemplate MEMBER dotTemplate_ REQUIRED)
    Q_PROPERTY(QColor visibleColor MEMBER visibleColor_)
    Q_PROPERTY(QColor notVisibleColor MEMBER notVisibleColor_)

public:
    /// Lights the dot for `dataIndex`; without `forceUpdate` nothing happens when neither the
    /// number of dots nor the lit dot changed.
    void Set(int dataIndex, bool forceUpdate);
    int ActiveDot() const { return activeDot_; }
    int VisibleDots() const;

protected:
    void OnShown() override;
    void OnHidden() override;

private:
    void Follow(bool force);

    widgets::RecyclingList* list_ = nullptr;
    QString dotTemplate_;
    QColor visibleColor_ = Qt::white;
    QColor notVisibleColor_ = QColor(255, 255, 255, 128);
    QList<QPointer<scene::SceneObject>> dots_;
    bool dotsMade_ = false;
    int activeDot_ = -1;
    int dotCount_ = -1;
    rx::Disposable scrolling_;
};

}  // namespace varnholm
