/*
 * Lays out a vertical list as offsets below the content's top and keeps cell objects just for the
 * rows near the view. Rebuild asks the data source for the count and heights; Refresh turns the
 * scroll position into a range of rows, recycles cells that left it and asks the source for those
 * that entered it. The source can call back into GetCellView, which hands out idle cells first.
 * The ScrollRect's reports reach OnScrolled, which wraps a looping list before refreshing it. A
 * loop lays out three copies of the rows, so a cell index modulo dataCount_ gives the data index.
 */
#include "platform/widgets/RecyclingList.h"

#include "platform/scene/FrameLoop.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Templates.h"
#include "platform/widgets/ScrollRect.h"

#include <QPointer>

#include <algorithm>
#include <cmath>
#include <utility>

namespace varnholm::widgets {

using scene::SceneObject;

void RecyclingList::SetDataSource(IRecyclingListDataSource* source) {
    source_ = source;
    // With a null source Rebuild counts zero rows, so the old cells go idle and HideIdleCells
    // hides them.
    ReloadData(false);
}

void RecyclingList::SetSpacing(double spacing) {
    spacing_ = spacing;
    ReloadData(true);
    emit changed();
}

void RecyclingList::SetPaddingTop(double padding) {
    paddingTop_ = padding;
    ReloadData(true);
    emit changed();
}

void RecyclingList::SetPaddingBottom(double padding) {
    paddingBottom_ = padding;
    ReloadData(true);
    emit changed();
}

void RecyclingList::SetLoop(bool loop) {
    // The reload sends the list back to its start, so setting the same value again must not get
    // that far.
    if (loop_ != loop) {
        loop_ = loop;
        ReloadData(false);
        emit changed();
    }
}

void RecyclingList::SetSnapping(bool snapping) {
    snapping_ = snapping;
    emit changed();
}

void RecyclingList::SetSnapOffsets(double watchOffset, double jumpToOffset, double cellCenterOffset) {
    snapWatchOffset_ = watchOffset;
    snapJumpToOffset_ = jumpToOffset;
    snapCellCenterOffset_ = cellCenterOffset;
}

double RecyclingList::CopyLength() const {
    double length = 0;
    for (int i = 0; i < dataCount_; ++i) {
        // Spacing counts after the last row too, because the next copy begins one spacing below
        // it. With spacing 5 and heights 20 and 30 a copy is 60 long, exactly the distance from a
        // row to its twin in the next copy.
        length += sizes_[std::size_t(i)] + spacing_;
    }
    return length;
}

double RecyclingList::ViewHeight() const {
    return Object() ? Object()->Size().y() : 0;
}

double RecyclingList::ScrollPosition() const {
    const SceneObject* content = scrollRect_ ? scrollRect_->Content() : nullptr;
    return content ? content->AnchoredPosition().y() : 0;
}

void RecyclingList::SetScrollPosition(double position) {
    if (scrollRect_) {
        // A running glide would overwrite the position on its next frame, and leftover velocity
        // would carry the content away from it.
        glide_.Dispose();
        scrollRect_->StopMovement();
        scrollRect_->SetContentPosition(QPointF(0, position));
    }
}

double RecyclingList::Velocity() const {
    return scrollRect_ ? scrollRect_->Velocity().y() : 0;
}

void RecyclingList::ReloadData(bool keepPosition) {
    const double position = ScrollPosition();
    Rebuild();
    if (scrollRect_ && scrollRect_->Content()) {
        const double limit = loop_ ? totalLength_ : std::max(0.0, totalLength_ - ViewHeight());
        double target = keepPosition ? std::clamp(position, 0.0, limit) : 0;
        if (!keepPosition && loop_) {
            // Starts a loop one copy down, in the middle copy, so there are rows above to scroll
            // back into.
            target = CopyLength();
        }
        // Set on the content directly, past ScrollRect::Move, so this step raises no ValueChanged
        // and Refresh has to be called by hand.
        scrollRect_->Content()->SetAnchoredPosition(QPointF(0, target));
    }
    Refresh();
    HideIdleCells();
}

void RecyclingList::Rebuild() {
    // Bottom row first: the idle cells are taken from the end, so after a reload each row gets the
    // cell it had, and a row whose data did not change need not be filled again.
    // The cells stay shown while they wait: hiding a cell would drop a finger pressed on it, so a
    // tap that a reload meets halfway (a fresh answer of a polled list) would be lost.
    const QList<int> cells = active_.keys();
    for (auto cell = cells.crbegin(); cell != cells.crend(); ++cell) {
        Recycle(*cell, false);
    }
    dataCount_ = source_ ? std::max(0, source_->GetNumberOfCells(*this)) : 0;
    sizes_.clear();
    offsets_.clear();
    std::vector<double> sizes;
    sizes.reserve(std::size_t(dataCount_));
    for (int i = 0; i < dataCount_; ++i) {
        // A reload asks for the height of every row, not just of those in view. Negative heights
        // count as 0, which keeps offsets_ ascending for the binary search in CellAt as long as
        // spacing is not negative.
        sizes.push_back(std::max(0.0, source_->GetCellViewSize(*this, i)));
    }
    for (int copy = 0; copy < Copies(); ++copy) {
        sizes_.insert(sizes_.end(), sizes.begin(), sizes.end());
    }
    double offset = paddingTop_;
    offsets_.reserve(sizes_.size());
    for (const double size : sizes_) {
        offsets_.push_back(offset);
        offset += size + spacing_;
    }
    // The loop above also added spacing after the last row, which is taken off again. With padding
    // 10 above and 8 below, spacing 5 and heights 20 and 30, the offsets are 10 and 35, offset
    // ends at 70 and the total is 73.
    totalLength_ = sizes_.empty() ? paddingTop_ + paddingBottom_ : offset - spacing_ + paddingBottom_;
    if (SceneObject* content = scrollRect_ ? scrollRect_->Content() : nullptr) {
        // Hung from its top edge, the content has an anchored y equal to the distance scrolled,
        // which ScrollPosition relies on.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5, 1});
        content->SetSizeDelta({0, totalLength_});
    }
}

int RecyclingList::CellAt(double position) const {
    if (offsets_.empty()) {
        return -1;
    }
    // Takes the row before the first one that starts below the position. With offsets 10, 35 and
    // 70, position 40 gives row 1; position 5, in the top padding, would give -1 and is clamped to
    // row 0. A gap belongs to the row above it.
    const auto next = std::upper_bound(offsets_.begin(), offsets_.end(), position);
    return std::clamp(int(next - offsets_.begin()) - 1, 0, VirtualCount() - 1);
}

void RecyclingList::Refresh() {
    SceneObject* content = scrollRect_ ? scrollRect_->Content() : nullptr;
    // The source's GetCellView may scroll or resize the list and so lead back here; refreshing_
    // makes that inner call return at once.
    if (refreshing_ || !source_ || !content || !IsShown()) {
        return;
    }
    refreshing_ = true;
    // The data source's code runs in the loop below and might delete the list, so members are
    // touched after it only while guard still holds.
    const QPointer<RecyclingList> guard(this);
    // With no rows the range stays empty: the active cells are all recycled and none is requested.
    int first = -1;
    int last = -2;
    if (VirtualCount() > 0) {
        const double top = ScrollPosition();
        // For rows 50 high without gaps, scrolled to 500 in a view of 200, CellAt gives 10 and 14,
        // so rows 9 to 15 are kept.
        first = std::max(0, CellAt(top) - 1);
        last = std::min(VirtualCount() - 1, CellAt(top + ViewHeight()) + 1);
    }
    // keys() returns a copy, so Recycle may remove entries during the loop. It runs before new
    // rows are requested so that cells just scrolled out can serve them. An entry whose object is
    // gone is dropped here and requested again below.
    for (const int cell : active_.keys()) {
        if (cell < first || cell > last || !active_[cell]) {
            Recycle(cell);
        }
    }
    for (int cell = first; cell <= last && guard; ++cell) {
        if (active_.contains(cell)) {
            continue;
        }
        SceneObject* view = source_->GetCellView(*this, cell % std::max(1, dataCount_), cell);
        // A row without a view stays out of active_ and is asked for again at the next Refresh.
        if (!guard || !view) {
            continue;
        }
        if (view->Parent() != content) {
            view->SetParent(content);
        }
        view->SetAnchors({0, 1}, {1, 1});
        view->SetPivot({0.5, 1});
        view->SetAnchoredPosition({0, -OffsetOf(cell)});
        view->SetSizeDelta({0, sizes_[std::size_t(cell)]});
        view->SetActive(true);
        active_.insert(cell, view);
    }
    if (guard) {
        refreshing_ = false;
    }
}

void RecyclingList::Recycle(int cellIndex, bool hide) {
    const scene::ScenePtr<SceneObject> view = active_.take(cellIndex);
    if (SceneObject* object = view.get()) {
        if (hide) {
            object->SetActive(false);
        }
        // Appended where GetCellView takes from, so the cell that went idle last is reused first.
        idle_[templateOf_.value(object)].append(object);
    }
}

void RecyclingList::HideIdleCells() {
    for (const QList<scene::ScenePtr<SceneObject>>& idle : std::as_const(idle_)) {
        for (const scene::ScenePtr<SceneObject>& view : idle) {
            if (SceneObject* object = view.get()) {
                object->SetActive(false);
            }
        }
    }
}

SceneObject* RecyclingList::GetCellView(const QString& templatePath) {
    QList<scene::ScenePtr<SceneObject>>& idle = idle_[templatePath];
    while (!idle.isEmpty()) {
        // Cells destroyed while idle read as null and are skipped. A reused cell still has the
        // contents of its former row, so the caller must fill it in.
        if (SceneObject* object = idle.takeLast().get()) {
            return object;
        }
    }
    scene::Scene* scene = GetScene();
    SceneObject* content = scrollRect_ ? scrollRect_->Content() : nullptr;
    if (!scene || !content) {
        return nullptr;
    }
    SceneObject* object = scene->GetTemplates().Instantiate(templatePath, content);
    if (object) {
        templateOf_.insert(object, templatePath);
        // The pointer is just a key here. Dropping it on destruction keeps CellObjectCount right
        // and stops a later object at the same address from finding a stale entry.
        connect(object, &QObject::destroyed, this, [this, object] { templateOf_.remove(object); });
    }
    return object;
}

QList<SceneObject*> RecyclingList::ActiveCellViews() const {
    QList<SceneObject*> views;
    for (const auto& view : active_) {
        if (SceneObject* object = view.get()) {
            views.append(object);
        }
    }
    return views;
}

void RecyclingList::WrapLoop() {
    if (!loop_ || dataCount_ == 0 || !scrollRect_) {
        return;
    }
    // Keep the view inside the middle of three copies; jumping one copy shows the same rows.
    const double copy = CopyLength();
    const double position = ScrollPosition();
    // With a copy of 600 the position is held between 300 and 900: 250 becomes 850, and 950
    // becomes 350.
    if (position < copy * 0.5) {
        scrollRect_->ShiftContent(QPointF(0, copy));
    } else if (position > copy * 1.5) {
        scrollRect_->ShiftContent(QPointF(0, -copy));
    }
}

void RecyclingList::OnScrolled() {
    // Wrapping comes first so that Refresh picks its rows for the final position.
    WrapLoop();
    Refresh();
    // Arms the snap. wasFast_ lets OnFrame tell a list that has slowed down from one that was
    // standing still.
    if (snapping_ && std::abs(Velocity()) >= snapVelocityThreshold_) {
        wasFast_ = true;
        SetWantsFrames(true);
    }
    scrolled_.OnNext(ScrollPosition());
}

void RecyclingList::JumpToDataIndex(int dataIndex, double viewOffset, double cellOffset, bool useSpacing,
                                    double seconds) {
    if (dataCount_ == 0 || !scrollRect_) {
        return;
    }
    dataIndex = std::clamp(dataIndex, 0, dataCount_ - 1);
    int cell = loop_ ? dataIndex + dataCount_ : dataIndex;
    if (loop_) {
        // Of the copies of that row, go to the one nearest to where the list is now.
        const double now = ScrollPosition();
        for (int copy = 0; copy < Copies(); ++copy) {
            const int candidate = dataIndex + copy * dataCount_;
            if (std::abs(OffsetOf(candidate) - now) < std::abs(OffsetOf(cell) - now)) {
                cell = candidate;
            }
        }
    }
    const double size = sizes_[std::size_t(cell)];
    // With useSpacing, half a gap on either side counts as part of the row. For offset 100, height
    // 50 and spacing 10, cellOffset 0 gives 95 instead of 100, while 0.5 gives 125 either way. A
    // viewOffset of 0.5 in a view of 200 then takes off 100, leaving 25.
    double target = useSpacing ? OffsetOf(cell) - spacing_ / 2 + cellOffset * (size + spacing_)
                               : OffsetOf(cell) + cellOffset * size;
    target -= viewOffset * ViewHeight();
    if (!loop_) {
        target = std::clamp(target, 0.0, std::max(0.0, totalLength_ - ViewHeight()));
    }
    glide_.Dispose();
    scrollRect_->StopMovement();
    scene::Scene* scene = GetScene();
    if (seconds <= 0 || !scene) {
        scrollRect_->SetContentPosition(QPointF(0, target));
        return;
    }
    const double start = ScrollPosition();
    // Held through a pointer because the lambda's call operator is const and could not advance a
    // plain captured number.
    auto elapsed = std::make_shared<double>(0);
    glide_ = scene->Frames().EveryFrame([this, start, target, seconds, elapsed](const scene::FrameInfo& frame) {
        *elapsed += frame.deltaSeconds;
        const double t = std::min(1.0, *elapsed / seconds);
        // Cubic ease-out: at half the time, 1 - 0.125 = 0.875 of the way is done.
        const double eased = 1 - std::pow(1 - t, 3);
        // Zero velocity keeps inertia from adding to the glide, and keeps OnScrolled from taking
        // the glide for a fast scroll and arming another snap.
        scrollRect_->StopMovement();
        scrollRect_->SetContentPosition(QPointF(0, start + (target - start) * eased));
        if (t >= 1) {
            glide_.Dispose();
        }
    });
}

int RecyclingList::GetCellViewIndexAtPosition(double position) const {
    const int cell = CellAt(position);
    return cell < 0 ? -1 : cell % std::max(1, dataCount_);
}

int RecyclingList::DataIndexAtSnapPosition() const {
    return GetCellViewIndexAtPosition(ScrollPosition() + snapWatchOffset_ * ViewHeight());
}

void RecyclingList::SnapNow() {
    wasFast_ = false;
    const int dataIndex = DataIndexAtSnapPosition();
    if (dataIndex >= 0) {
        JumpToDataIndex(dataIndex, snapJumpToOffset_, snapCellCenterOffset_, true, snapTweenTime_);
    }
}

void RecyclingList::OnCreated() {
    scrollRect_ = GetComponent<ScrollRect>();
    if (!scrollRect_) {
        qWarning("RecyclingList on %s needs a ScrollRect on the same object", qPrintable(Object()->Name()));
        return;
    }
    scrollRect_->SetHorizontal(false);
    scrollRect_->SetVertical(true);
    scrollSubscription_ = scrollRect_->ValueChanged().Subscribe([this](const QPointF&) { OnScrolled(); });
    dragSubscription_ = scrollRect_->DragEnded().Subscribe([this](const rx::Unit&) {
        if (snapping_) {
            // Armed whatever the release speed, so a list let go slowly snaps too.
            wasFast_ = true;
            SetWantsFrames(true);
        }
    });
}

void RecyclingList::OnShown() {
    // Refresh does nothing while the list is hidden, so the rows are brought up to date here.
    ReloadData(true);
}

void RecyclingList::OnHidden() {
    glide_.Dispose();
}

void RecyclingList::OnFrame(const scene::FrameInfo& frame) {
    Q_UNUSED(frame);
    // While a finger holds the list wasFast_ stays set, so the snap waits for the release.
    if (!snapping_ || !scrollRect_ || scrollRect_->IsDragging()) {
        return;
    }
    if (wasFast_ && std::abs(Velocity()) < snapVelocityThreshold_) {
        SetWantsFrames(false);
        SnapNow();
    }
}

}  // namespace varnholm::widgets
