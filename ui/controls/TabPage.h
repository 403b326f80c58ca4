#pragma once

#include "ui/controls/TabPageVM.h"

#include "shell/binding/CustomControl.h"

#include "platform/widgets/SnappingPager.h"

#include <QPointer>

namespace varnholm {

/// A row of tabs above paged content, with a bar under the row that slides with the pages. The
/// selected tab follows the scroll position, so a swipe and a tap end the same way.
class TabPage : public CustomControl<TabPageVM> {
    Q_OBJECT
    Q_PROPERTY(varnholm::scene::SceneObject* controlRect MEMBER controlRect_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* tabRow MEMBER tabRow_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* contentMask MEMBER contentMask_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* contentRoot MEMBER contentRoot_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* shadow MEMBER shadow_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::SnappingPager* pager MEMBER pager_ REQUIRED)

protected:
    void SetBindingsOverride(rx::CompositeDisposable& bindings) override;
    void ClearBindingsOverride() override;
    void OnDestroying() override;

private:
    void BuildTabs(const std::vector<TabVM>& tabs);
    void FollowScroll();

    scene::SceneObject* controlRect_ = nullptr;
    scene::SceneObject* tabRow_ = nullptr;
    scene::SceneObject* contentMask_ = nullptr;
    scene::SceneObject* contentRoot_ = nullptr;
    scene::SceneObject* shadow_ = nullptr;
    widgets::SnappingPager* pager_ = nullptr;
    QPointer<scene::SceneObject> bar_;
    int tabCount_ = 0;
    int selected_ = -1;
    double lastX_ = 0;
    bool scrollSeen_ = false;
    bool initialPageDone_ = false;
    QMetaObject::Connection scrollWatch_;
};

}  // namespace varnholm
