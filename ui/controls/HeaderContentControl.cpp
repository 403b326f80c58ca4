/*
 * Hands the two child view models to their hosts and places the content under the header, again
 * whenever the header or the root changes size.
 */
#include "ui/controls/HeaderContentControl.h"

namespace varnholm {

void HeaderContentControl::SetBindingsOverride(rx::CompositeDisposable&) {
    HeaderContentVM& vm = *ViewModel();
    header_->SetViewModel(vm.HeaderVM);
    content_->SetViewModel(vm.ContentVM);
    // Sizes announce their changes, so the content follows without polling every frame.
    disconnect(headerWatch_);
    disconnect(rootWatch_);
    headerHeight_ = -1;
    headerWatch_ = connect(headerRect_, &scene::SceneObject::rectChanged, this, &HeaderContentControl::PlaceContent);
    rootWatch_ = connect(contentRoot_, &scene::SceneObject::rectChanged, this, [this] {
        // A root resize leaves the header's height as it was, so the remembered height is cleared
        // to get past the early return in PlaceContent.
        headerHeight_ = -1;
        PlaceContent();
    });
    PlaceContent();
}

void HeaderContentControl::PlaceContent() {
    const double header = headerRect_->Size().y();
    if (header == headerHeight_) {
        return;
    }
    headerHeight_ = header;
    contentRect_->SetAnchoredPosition({contentRect_->AnchoredPosition().x(), -header});
    // With a root 600 high and a header of 80, the content sits at -80 and is 520 high.
    contentRect_->SetSizeWithCurrentAnchors(scene::Axis::Y, contentRoot_->Size().y() - header);
}

void HeaderContentControl::OnDestroying() {
    disconnect(headerWatch_);
    disconnect(rootWatch_);
    CustomControl::OnDestroying();
}

}  // namespace varnholm
