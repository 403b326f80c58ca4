#pragma once

#include "ui/controls/GraphicAspectRatioFitter.h"

#include "platform/rx/Observable.h"
#include "platform/scene/Component.h"
#include "platform/scene/Texture.h"

#include <QByteArray>
#include <QImage>

#include <functional>
#include <optional>

namespace varnholm {

/// A picture downloaded by address, with a default picture meanwhile and whenever a load fails.
/// Only the latest load may change the picture: a newer load, `LoadImage` or `Reset` supersedes
/// one that is still running. Asking again for the address shown costs nothing.
class NetworkImageView : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(varnholm::GraphicAspectRatioFitter* target MEMBER target_)
    Q_PROPERTY(QString defaultTexture MEMBER defaultTexture_)
    Q_PROPERTY(bool setDefaultTextureOnAwake MEMBER setDefaultTextureOnAwake_)

public:
    enum class ImageFormat { JPEG = 0, PNG = 1, OTHER = 2 };
    /// How a picture of a format is kept on the graphics side.
    enum class TextureCompression { DXT1, DXT5, RGB24, RGBA32 };

    /// The format the first bytes announce; absent data is `OTHER`, data too short to tell throws
    /// std::invalid_argument.
    static ImageFormat GetImageFormat(const std::optional<QByteArray>& imageData);
    /// The compression for a format, block compression where the device has it.
    static TextureCompression GetCompressionForImageFormat(ImageFormat imageFormat, bool deviceSupportsDxt = false);

    /// Fetches a picture by address; one value (none for no picture), or an error.
    using Loader = std::function<rx::Observable<std::optional<QImage>>(const QString& url)>;
    void SetLoader(Loader loader) { loader_ = std::move(loader); }

    /// Cold: shows the picture of `url` and gives the texture shown at the end (none for the default).
    rx::Observable<std::optional<scene::Texture>> LoadImageFromURL(const QString& url, bool destroyExistingTexture);
    /// Shows a texture the caller already has, remembering its address.
    void LoadImage(const scene::Texture& texture, std::optional<QString> url);
    void Reset(bool destroyTexture);
    void SetDefaultTexture();

    const std::optional<scene::Texture>& LoadedTexture() const { return loadedTexture_; }
    const std::optional<QString>& LoadedTextureURL() const { return loadedUrl_; }
    GraphicAspectRatioFitter* Target();

protected:
    void OnCreated() override;

private:
    GraphicAspectRatioFitter* target_ = nullptr;
    QString defaultTexture_;
    bool setDefaultTextureOnAwake_ = false;
    Loader loader_;
    std::optional<scene::Texture> loadedTexture_;
    std::optional<QString> loadedUrl_;
    /// Counts loads and replacements; a load whose number is not the latest changes nothing.
    std::uint64_t generation_ = 0;
};

}  // namespace varnholm
