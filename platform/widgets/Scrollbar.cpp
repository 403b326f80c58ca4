#include "platform/widgets/Scrollbar.h"

#include <algorithm>

namespace varnholm::widgets {

void Scrollbar::SetHandle(scene::SceneObject* handle) {
    handle_ = handle;
    Place();
    emit changed();
}

void Scrollbar::SetVertical(bool vertical) {
    vertical_ = vertical;
    Place();
    emit changed();
}

void Scrollbar::Set(double value, double size) {
    value = std::clamp(value, 0.0, 1.0);
    size = std::clamp(size, 0.0, 1.0);
    const bool moved = value != value_;
    value_ = value;
    size_ = size;
    Place();
    if (moved) {
        valueChanged_.OnNext(value_);
    }
}

void Scrollbar::Place() {
    scene::SceneObject* handle = handle_.get();
    if (!handle) {
        return;
    }
    // The handle's anchors span its share of the bar; value 0 puts it at the top (or left) end.
    const double start = (1 - size_) * value_;
    if (vertical_) {
        handle->SetAnchors({0, 1 - start - size_}, {1, 1 - start});
    } else {
        handle->SetAnchors({start, 0}, {start + size_, 1});
    }
    handle->SetOffsets({0, 0}, {0, 0});
}

}  // namespace varnholm::widgets
