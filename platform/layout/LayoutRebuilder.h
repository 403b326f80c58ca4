#pragma once

#include <QPointer>

#include <functional>
#include <vector>

namespace varnholm::scene {
class SceneObject;
}

namespace varnholm::layout {

/// Collects what changed and recomputes the layout once a frame, only for the affected layout
/// roots: widths first (children's inputs, then sizes from the top), then heights likewise.
class LayoutRebuilder {
public:
    /// Called whenever something becomes dirty, so that a frame is scheduled.
    void SetOnDirty(std::function<void()> onDirty) { onDirty_ = std::move(onDirty); }

    /// Marks the layout that `object` belongs to: the topmost chain of layout groups above it.
    /// Marks made while a rebuild runs wait for the next frame: most come from the rebuild itself
    /// and settle there, but a change that a rebuild sets off (a text that grows, a fitter that
    /// resizes its parent) would otherwise leave its layout stale. A few such rounds at most.
    void MarkForRebuild(scene::SceneObject* object);
    bool HasDirty() const { return !dirty_.empty(); }
    bool IsRebuilding() const { return rebuilding_; }
    /// Recomputes every marked layout root.
    void RebuildDirty();
    /// Recomputes the layout under `root` now.
    static void ForceRebuildLayoutImmediate(scene::SceneObject& root);
    /// How many layout roots were rebuilt so far (tests check that still screens cost nothing).
    int RebuildCount() const { return rebuilds_; }

private:
    static constexpr int kFollowUpRounds = 2;

    void Mark(scene::SceneObject* root, std::vector<QPointer<scene::SceneObject>>& into);

    std::vector<QPointer<scene::SceneObject>> dirty_;
    /// Marked during the running rebuild, for the next frame.
    std::vector<QPointer<scene::SceneObject>> followUp_;
    /// How many rebuilds in a row came only from follow-up marks.
    int followUpRounds_ = 0;
    std::function<void()> onDirty_;
    bool rebuilding_ = false;
    int rebuilds_ = 0;
};

}  // namespace varnholm::layout
