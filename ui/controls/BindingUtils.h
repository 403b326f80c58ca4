#pragma once

#include "ui/controls/GraphicAspectRatioFitter.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/Texture.h"

namespace varnholm::BindingUtils {

/// Puts a texture on an object's picture and, uncropped, on its fitter, which then crops it.
inline void SetFittedImage(scene::SceneObject* object, const scene::Texture& texture) {
    if (!object) {
        return;
    }
    if (auto* fitter = object->GetComponent<GraphicAspectRatioFitter>()) {
        fitter->SetUncroppedTexture(texture);
    } else if (auto* picture = object->GetComponent<widgets::Picture>()) {
        picture->SetTexture(texture);
    }
}

}  // namespace varnholm::BindingUtils
