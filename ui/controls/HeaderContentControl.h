/*
 * Declares a control that lays out two content hosts itself, driven by size notifications from the
 * header and the root.
 */
#pragma once

#include "ui/controls/HeaderContentVM.h"

#include "shell/binding/ContentHostControl.h"
#include "shell/binding/CustomControl.h"

namespace varnholm {

/// A header above a content that starts right below it and fills the rest, however the header's
/// height changes.
class HeaderContentControl : public CustomControl<HeaderContentVM> {
    Q_OBJECT
    Q_PROPERTY(varnholm::scene::SceneObject* contentRoot MEMBER contentRoot_ REQUIRED)
    Q_PROPERTY(varnholm::ContentHostControl* header MEMBER header_ REQUIRED)
    Q_PROPERTY(varnholm::ContentHostControl* content MEMBER content_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* headerRect MEMBER headerRect_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* contentRect MEMBER contentRect_ REQUIRED)

protected:
    void SetBindingsOverride(rx::CompositeDisposable& bindings) override;
    void OnDestroying() override;

private:
    // Does nothing while the header's height equals headerHeight_; whoever needs a new layout for
    // another reason must set that to -1 first.
    void PlaceContent();

    scene::SceneObject* contentRoot_ = nullptr;
    ContentHostControl* header_ = nullptr;
    ContentHostControl* content_ = nullptr;
    scene::SceneObject* headerRect_ = nullptr;
    scene::SceneObject* contentRect_ = nullptr;
    // The header height of the last placement; -1 matches no real height and so forces the next
    // one.
    double headerHeight_ = -1;
    // Both connections are kept so that binding another view model replaces them instead of adding
    // a second pair.
    QMetaObject::Connection headerWatch_;
    QMetaObject::Connection rootWatch_;
};

}  // namespace varnholm
