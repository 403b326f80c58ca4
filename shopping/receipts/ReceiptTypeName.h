/*
 * Turns a receipt type into its fixed English name, which depends on neither the language nor the
 * enumerator's number.
 */
#pragma once

#include "services/models/Receipt.h"

#include <QString>

namespace varnholm::shopping {

/// The name of a receipt type as analytics and the logs write it ("PRE_ORDER").
inline QString ReceiptTypeName(Receipt::ReceiptType type) {
    switch (type) {
    case Receipt::ReceiptType::NONE: return QStringLiteral("NONE");
    case Receipt::ReceiptType::CLICK_N_COLLECT: return QStringLiteral("CLICK_N_COLLECT");
    case Receipt::ReceiptType::PARKING: return QStringLiteral("PARKING");
    case Receipt::ReceiptType::PARKING_WITH_ADDON: return QStringLiteral("PARKING_WITH_ADDON");
    case Receipt::ReceiptType::PRE_ORDER: return QStringLiteral("PRE_ORDER");
    case Receipt::ReceiptType::LOUNGE: return QStringLiteral("LOUNGE");
    case Receipt::ReceiptType::VOUCHER: return QStringLiteral("VOUCHER");
    }
    // Reached by a number that matches no enumerator: a type cast from 42 gives "42". With no
    // default case, compilers can warn when a new enumerator is left out.
    return QString::number(static_cast<int>(type));
}

}  // namespace varnholm::shopping
