#include "travel/security/AxisImage.h"

#include "platform/scene/SceneObject.h"

namespace varnholm {

void AxisImage::Init(const QString& label, const QString& picture, bool vertical) {
    _image->SetSource(picture);
    // The tick takes its picture's own size, as the axis pictures are drawn to scale.
    const QSizeF size = _image->NativeSize();
    if (!size.isEmpty()) {
        _image->Object()->SetSizeDelta({size.width(), size.height()});
    }
    _label->SetText(label);
    if (vertical) {
        _labelRect->SetLocalRotation(90);
        _labelRect->SetPivot({1, 0.5});
        _labelRect->SetAnchoredPosition({_labelOffsetX, _labelOffsetY});
    }
}

void AxisImage::ResetObject() {
    _label->SetText(QString());
}

}  // namespace varnholm
