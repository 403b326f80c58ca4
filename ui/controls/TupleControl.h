#pragma once

#include "ui/controls/TupleVM.h"

#include "shell/binding/ContentHostControl.h"
#include "shell/binding/CustomControl.h"

namespace varnholm {

/// A pair: one control at the left edge and one at the right edge of the same row.
class TupleControl : public CustomControl<TupleVM> {
    Q_OBJECT
    Q_PROPERTY(varnholm::scene::SceneObject* controlRect MEMBER controlRect_ REQUIRED)
    Q_PROPERTY(varnholm::ContentHostControl* leftControl MEMBER left_ REQUIRED)
    Q_PROPERTY(varnholm::ContentHostControl* rightControl MEMBER right_ REQUIRED)

protected:
    void SetBindingsOverride(rx::CompositeDisposable& bindings) override;

private:
    scene::SceneObject* controlRect_ = nullptr;
    ContentHostControl* left_ = nullptr;
    ContentHostControl* right_ = nullptr;
};

}  // namespace varnholm
