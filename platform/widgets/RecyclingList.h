#pragma once

#include "platform/rx/Disposable.h"
#include "platform/rx/Subject.h"
#include "platform/scene/Component.h"
#include "platform/scene/ScenePtr.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>

#include <vector>

namespace varnholm::widgets {

class RecyclingList;
class ScrollRect;

/// What a recycling list shows: how many cells, how tall each is, and the cell for an index.
class IRecyclingListDataSource {
public:
    virtual ~IRecyclingListDataSource() = default;
    virtual int GetNumberOfCells(RecyclingList& list) = 0;
    virtual double GetCellViewSize(RecyclingList& list, int dataIndex) = 0;
    /// A cell for `dataIndex`, taken with list.GetCellView(templatePath) and filled in.
    virtual scene::SceneObject* GetCellView(RecyclingList& list, int dataIndex, int cellIndex) = 0;
};

/// A vertical list over a ScrollRect on the same object that keeps only the rows in view (plus
/// one either side) as objects and reuses them as it scrolls, so 20,000 rows cost a screenful.
/// Rows may differ in height. It can loop, and snap a row to a point of the view when it slows.
class RecyclingList : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(double spacing READ Spacing WRITE SetSpacing NOTIFY changed)
    Q_PROPERTY(double paddingTop READ PaddingTop WRITE SetPaddingTop NOTIFY changed)
    Q_PROPERTY(double paddingBottom READ PaddingBottom WRITE SetPaddingBottom NOTIFY changed)
    Q_PROPERTY(bool loop READ Loop WRITE SetLoop NOTIFY changed)
    Q_PROPERTY(bool snapping READ Snapping WRITE SetSnapping NOTIFY changed)

public:
    /// The data source must outlive the list or be unset first.
    void SetDataSource(IRecyclingListDataSource* source);
    /// Re-reads the data. `keepPosition` keeps the scroll offset; otherwise the list starts at the top.
    void ReloadData(bool keepPosition = true);
    /// An idle cell made from `templatePath`, or a new one.
    scene::SceneObject* GetCellView(const QString& templatePath);

    double Spacing() const { return spacing_; }
    void SetSpacing(double spacing);
    double PaddingTop() const { return paddingTop_; }
    void SetPaddingTop(double padding);
    double PaddingBottom() const { return paddingBottom_; }
    void SetPaddingBottom(double padding);
    bool Loop() const { return loop_; }
    void SetLoop(bool loop);
    bool Snapping() const { return snapping_; }
    void SetSnapping(bool snapping);
    /// Below this speed (units per second) a coasting list snaps.
    void SetSnapVelocityThreshold(double speed) { snapVelocityThreshold_ = speed; }
    /// Where in the view (0 top, 1 bottom) the snap looks for its row, where it puts it, and
    /// which point of the row (0 top, 1 bottom) goes there; and how long the snap glides.
    void SetSnapOffsets(double watchOffset, double jumpToOffset, double cellCenterOffset);
    void SetSnapTweenTime(double seconds) { snapTweenTime_ = seconds; }

    int NumberOfCells() const { return dataCount_; }
    /// Distance scrolled from the top, in canvas units.
    double ScrollPosition() const;
    void SetScrollPosition(double position);
    /// The list's speed along its axis, in canvas units per second.
    double Velocity() const;
    /// Puts a row so that its point `cellOffset` lies at `viewOffset` of the view (0 top, 1 bottom),
    /// with `seconds` > 0 gliding there.
    void JumpToDataIndex(int dataIndex, double viewOffset = 0, double cellOffset = 0, bool useSpacing = true,
                         double seconds = 0);
    /// The data index of the row at `position` (canvas units below the content's top).
    int GetCellViewIndexAtPosition(double position) const;
    /// The data index of the row under the snap point.
    int DataIndexAtSnapPosition() const;
    /// Snaps now, as if the list had just slowed down.
    void SnapNow();
    /// The row objects in view, top to bottom.
    QList<scene::SceneObject*> ActiveCellViews() const;
    /// Row objects made so far, idle ones included.
    int CellObjectCount() const { return int(templateOf_.size()); }
    /// The scroll offset after every scroll.
    rx::Observable<double> Scrolled() const { return scrolled_.AsObservable(); }

signals:
    void changed();

protected:
    void OnCreated() override;
    void OnShown() override;
    void OnHidden() override;
    void OnResized() override { Refresh(); }
    void OnFrame(const scene::FrameInfo& frame) override;

private:
    int VirtualCount() const { return int(sizes_.size()); }
    int Copies() const { return loop_ && dataCount_ > 0 ? 3 : 1; }
    double CopyLength() const;
    double ViewHeight() const;
    double OffsetOf(int cellIndex) const { return offsets_[std::size_t(cellIndex)]; }
    int CellAt(double position) const;
    void Rebuild();
    void Refresh();
    /// Moves a cell to the idle ones; `hide` false leaves it shown until HideIdleCells.
    void Recycle(int cellIndex, bool hide = true);
    /// Hides the idle cells that a reload did not hand out again.
    void HideIdleCells();
    void WrapLoop();
    void OnScrolled();

    IRecyclingListDataSource* source_ = nullptr;
    ScrollRect* scrollRect_ = nullptr;
    double spacing_ = 0;
    double paddingTop_ = 0;
    double paddingBottom_ = 0;
    bool loop_ = false;
    bool snapping_ = false;
    double snapVelocityThreshold_ = 100;
    double snapWatchOffset_ = 0.5;
    double snapJumpToOffset_ = 0.5;
    double snapCellCenterOffset_ = 0.5;
    double snapTweenTime_ = 0.2;
    int dataCount_ = 0;
    std::vector<double> sizes_;
    std::vector<double> offsets_;
    double totalLength_ = 0;
    QMap<int, scene::ScenePtr<scene::SceneObject>> active_;
    QHash<QString, QList<scene::ScenePtr<scene::SceneObject>>> idle_;
    QHash<scene::SceneObject*, QString> templateOf_;
    bool refreshing_ = false;
    bool wasFast_ = false;
    rx::Disposable scrollSubscription_;
    rx::Disposable dragSubscription_;
    rx::Disposable glide_;
    rx::Subject<double> scrolled_;
};

}  // namespace varnholm::widgets
