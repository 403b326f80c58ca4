#pragma once

#include <QString>

#include <vector>

namespace varnholm {

class IOrderDetails;

/// What every order part answers.
class IOrderBase {
public:
    virtual ~IOrderBase() = default;
    virtual QString TotalPriceString() const = 0;
    virtual bool IsCurrent() const = 0;
};

/// An order part of a store: click-and-collect, to-go or lounge.
class IStoreOrder : public IOrderBase {
public:
    /// The order lines; each stays valid as long as the part.
    virtual std::vector<const IOrderDetails*> OrderDetails() const = 0;
};

}  // namespace varnholm
