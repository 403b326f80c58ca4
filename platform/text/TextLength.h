#pragma once

#include <QString>

namespace varnholm::text {

/// The number of characters: a letter outside the basic plane counts once, not as two halves.
qsizetype Length(const QString& text);

/// The first `maxCharacters` characters, cut back to a whole user-visible character, so that
/// neither a surrogate pair nor a letter with its accents or an emoji sequence is split.
QString Cut(const QString& text, qsizetype maxCharacters);

/// Cut to `maxCharacters` with `ellipsis` added, or `text` unchanged when it is short enough.
QString CutWithEllipsis(const QString& text, qsizetype maxCharacters, const QString& ellipsis = QStringLiteral("..."));

}  // namespace varnholm::text
