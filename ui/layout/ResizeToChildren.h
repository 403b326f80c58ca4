#pragma once

#include "platform/scene/Component.h"

#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QSizeF>

#include <chrono>
#include <limits>

namespace varnholm::scene {
class SceneObject;
}

namespace varnholm {

/// Makes a layout's own rectangle follow its children along the chosen directions: the sum of
/// their sizes along its row or column, the largest across it, within a minimum and a maximum.
/// Larger changes may be animated, but never in the first 30 frames (half a second) after it is enabled.
class ResizeToChildren : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(bool expandHeight MEMBER ExpandHeight NOTIFY settingsChanged)
    Q_PROPERTY(bool expandWidth MEMBER ExpandWidth NOTIFY settingsChanged)
    Q_PROPERTY(bool animate MEMBER Animate NOTIFY settingsChanged)
    Q_PROPERTY(double animationThreshold MEMBER AnimationThreshold NOTIFY settingsChanged)
    Q_PROPERTY(double animationTime MEMBER AnimationTime NOTIFY settingsChanged)
    Q_PROPERTY(QSizeF minSize MEMBER MinSize NOTIFY settingsChanged)
    Q_PROPERTY(QSizeF maxSize MEMBER MaxSize NOTIFY settingsChanged)

public:
    bool ExpandHeight = false;
    bool ExpandWidth = false;
    bool Animate = false;
    double AnimationThreshold = 50;
    double AnimationTime = 0.3;
    QSizeF MinSize{0, 0};
    QSizeF MaxSize{std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};

    /// Settings changed from code: measure again.
    void Refresh();

signals:
    void settingsChanged();

protected:
    void OnShown() override;
    void OnHidden() override;
    void OnChildrenChanged() override;
    void OnFrame(const scene::FrameInfo& frame) override;

private:
    void Init();
    void ScanChildren();
    void OnChildResized();
    void ComputeSize();
    void DropChildWatches();
    void UpdateFrameNeed();

    bool AnimationAllowed() const;

    std::chrono::milliseconds shownAt_{0};
    bool scanPending_ = false;
    bool relayoutPending_ = false;
    bool initialised_ = false;
    QList<QPointer<scene::SceneObject>> cachedRects_;
    QList<QMetaObject::Connection> childWatches_;
    // The running size animation: from, to, elapsed and length in seconds.
    bool animating_ = false;
    /// Set while this fitter sizes its own object, whose children then move and report back.
    bool resizing_ = false;
    QSizeF animationFrom_;
    QSizeF animationTo_;
    double animationElapsed_ = 0;
};

}  // namespace varnholm
