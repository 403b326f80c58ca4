#pragma once

#include "platform/json/JsonField.h"

#include <QImage>
#include <QString>

namespace varnholm {

/// The parking entry code of a paid parking order: a picture file encoded as Base64.
struct QRCode {
    QString message;
    int width = 0;
    int height = 0;

    /// Whether there is a code to show: data and both sizes set.
    bool HasTexture() const { return !message.isEmpty() && width != 0 && height != 0; }

    /// The decoded picture, made anew on each call; a plain black picture, with an error line, when
    /// the code is empty or does not decode.
    QImage Texture() const;

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        v("message", self.message);
        v("width", self.width);
        v("height", self.height);
    }
};

}  // namespace varnholm
