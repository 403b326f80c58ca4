#pragma once

#include "platform/rx/Observer.h"

#include <QString>

namespace varnholm {

/// What an error says, for a log line.
inline QString ErrorText(const rx::Error& error) {
    try {
        if (error) {
            std::rethrow_exception(error);
        }
    } catch (const std::exception& exception) {
        return QString::fromUtf8(exception.what());
    } catch (...) {
    }
    return QStringLiteral("unknown error");
}

/// Whether the error is the end of the session it was asked in.
bool IsSessionEnded(const rx::Error& error);

}  // namespace varnholm
