#pragma once

#include <QString>

#include <functional>

namespace varnholm::widgets {

/// The only markup the app puts into its own texts: `<i>…</i>`, `<u>…</u>` and inline icons
/// written `<icon:PATH>` (a picture path such as `icons/plane`), and `&lt;` and `&amp;` for a
/// literal `<` and `&`. Everything else is text: it is escaped, so outside text can never turn
/// into markup. A lone surrogate shows as the replacement character.
struct AppMarkup {
    /// Qt styled text for `markup`. `iconUrl` turns an icon path into the picture's address (empty
    /// when there is none, which drops the icon); icons are drawn `iconSize` units high.
    static QString ToStyledText(const QString& markup, const std::function<QString(const QString&)>& iconUrl,
                                double iconSize);
    /// Plain text as styled text that shows exactly these characters.
    static QString Escape(const QString& plain);
    /// Plain text as the app's markup that shows exactly these characters: outside text, such as a
    /// title from the backend, placed next to the app's own tags.
    static QString Quote(const QString& plain);
    /// The markup without its tags and icons: what a reader of the text sees, for tests and search.
    static QString VisibleText(const QString& markup);
};

}  // namespace varnholm::widgets
