#include "platform/widgets/PictureNode.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRectangleNode>
#include <QSGTexture>

namespace varnholm::widgets {

PictureNode::PictureNode() = default;

PictureNode::~PictureNode() {
    RemoveContent();
}

void PictureNode::ShowColor(QQuickWindow& window, const QRectF& rect, const QColor& color) {
    const bool fresh = !rectangle_;
    if (fresh) {
        RemoveContent();
        rectangle_ = window.createRectangleNode();
    }
    rectangle_->setRect(rect);
    rectangle_->setColor(color);
    // A node joins the graph only once it is complete: the renderer looks at it as it is added.
    if (fresh) {
        appendChildNode(rectangle_);
    }
}

void PictureNode::ShowImage(QQuickWindow& window, const QRectF& rect, const QImage& image) {
    std::unique_ptr<QSGTexture> texture(image.isNull() ? nullptr : window.createTextureFromImage(image));
    if (!texture) {
        RemoveContent();
        return;
    }
    const bool fresh = !image_;
    if (fresh) {
        RemoveContent();
        image_ = window.createImageNode();
        image_->setFiltering(QSGTexture::Linear);
    }
    // The node does not own its texture: the old one goes only once the new one is in place.
    image_->setTexture(texture.get());
    image_->setRect(rect);
    image_->setSourceRect(QRectF(QPointF(0, 0), texture->textureSize()));
    texture_ = std::move(texture);
    if (fresh) {
        appendChildNode(image_);
    }
}

void PictureNode::RemoveContent() {
    // Children first: an image node must not outlive the texture it points at.
    for (QSGNode* child : {static_cast<QSGNode*>(rectangle_), static_cast<QSGNode*>(image_)}) {
        if (child) {
            removeChildNode(child);
            delete child;
        }
    }
    rectangle_ = nullptr;
    image_ = nullptr;
    texture_.reset();
}

}  // namespace varnholm::widgets
