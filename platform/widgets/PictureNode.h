#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QSGNode>

#include <memory>

class QQuickWindow;
class QSGImageNode;
class QSGRectangleNode;
class QSGTexture;

namespace varnholm::widgets {

/// What a picture puts into the scene graph: a plain rectangle, or its drawing as a texture that
/// this node owns. Lives on the render side; the picture's item updates its content when it
/// changes, and replaces the whole node when it needs another kind of content.
class PictureNode final : public QSGNode {
public:
    enum class Content { None, Color, Image };

    PictureNode();
    PictureNode(const PictureNode&) = delete;
    PictureNode& operator=(const PictureNode&) = delete;
    ~PictureNode() override;

    /// Fills `rect` (item units) with `color`.
    void ShowColor(QQuickWindow& window, const QRectF& rect, const QColor& color);
    /// Shows `image` stretched over `rect` (item units); a null image shows nothing.
    void ShowImage(QQuickWindow& window, const QRectF& rect, const QImage& image);
    /// What the node holds now.
    Content Shows() const { return rectangle_ ? Content::Color : image_ ? Content::Image : Content::None; }

private:
    void RemoveContent();

    QSGRectangleNode* rectangle_ = nullptr;
    QSGImageNode* image_ = nullptr;
    std::unique_ptr<QSGTexture> texture_;
};

}  // namespace varnholm::widgets
