#pragma once

#include "services/models/Order.h"
#include "shell/chrome/ColorName.h"

#include <QDateTime>
#include <QString>

#include <chrono>
#include <memory>
#include <optional>

namespace varnholm::shopping {

/// The texts and colours of one premium-lane voucher: product, price, holder, validity and, before
/// activation, its status. Shared by the voucher screen and the voucher rows of the receipts list.
class VoucherVM {
public:
    /// Reads the order now, by the server-corrected clock; a missing order throws std::invalid_argument.
    explicit VoucherVM(const std::shared_ptr<Order>& order);
    /// The same at a given moment (UTC), for callers that hold the time already.
    VoucherVM(const std::shared_ptr<Order>& order, const QDateTime& nowUtc);

    /// The time-left text: whole hours (days counted in) while any are left, else minutes.
    static QString GetTimeLeft(std::chrono::seconds duration);

    std::optional<QString> ProductName;
    std::optional<QString> Price;
    QString FullName;
    QString ValidityLabel;
    QString ValidityValue;
    ColorName ValidityValueColor = ColorName::TextDark;
    bool ShouldShowStatusRow = false;
    QString StatusLabel;
    QString StatusValue;
    ColorName StatusValueColor = ColorName::RemarkOrange;

    QString ValidityLabelLocalized() const;
    QString StatusLabelLocalized() const;

private:
    void Fill(const Order& order, const QDateTime& nowUtc);
};

/// The server-corrected time now, UTC; the device's clock when the server time is not known.
QDateTime ServerNowUtc();

}  // namespace varnholm::shopping
