/*
 * Reads an error's text by rethrowing it and catching it again, since an exception pointer gives
 * no direct access to what it holds.
 */
#include "travel/common/ErrorDescription.h"

#include <exception>

namespace varnholm {

QString ErrorDescription(const rx::Error& error) {
    // Rethrowing a null exception pointer is undefined behaviour, so an empty error must return
    // first.
    if (!error) {
        return QStringLiteral("no error");
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return QString::fromUtf8(exception.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}

}  // namespace varnholm
