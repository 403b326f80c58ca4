#pragma once

#include <QString>

namespace varnholm {

/// The account fields' icons: the names the screens use ("Images/Icons/email") and the pictures
/// that draw them. A name without a picture of its own is passed on unchanged.
QString AccountIcon(const QString& name);

}  // namespace varnholm
