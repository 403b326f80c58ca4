#pragma once

#include <QString>

#include <functional>

namespace varnholm::widgets {

/// The only markup the app puts into its own texts: `<i>…</i>`, `<u>…</u>` and inline icons
/// written `<icon:PATH>` (a picture path such as `icons/plane`). Everything else is text: it is
/// escaped, so outside text can never turn into markup.
struct AppMarkup {
    /// Qt styled text for `markup`. `iconUrl` turns an icon path into the picture's address (empty
    /// when there is none, which drops the icon); icons are drawn `iconSize` units high.
    static QString ToStyledText(const QString& markup, const std::function<QString(const QString&)>& iconUrl,
                                double iconSize);
    /// Plain text as styled text that shows exactly these characters.
    static QString Escape(const QString& plain);
    /// The markup without its tags and icons: what a reader of the text sees, for tests and search.
    static QString VisibleText(const QString& markup);
};

}  // namespace varnholm::widgets
