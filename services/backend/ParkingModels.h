/*
 * Describes parking halls, stay prices, car washes, the online payment pages and the premium lane
 * as the backend's JSON gives them. A ParkingPrice refers to its hall by name, not by pointer, so
 * matching it to a ParkingHall means comparing that name. Amounts are held as Cents. The two enums
 * get their JSON names from the tables at the end, which have to be kept in step with them.
 */
#pragma once

#include "platform/json/JsonField.h"
#include "services/models/Cents.h"

#include <QString>

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace varnholm {

// The numbers also set the order of ParkingHall::CarWash, since std::map sorts by key: Interior,
// Exterior, Combined.
enum class CarWashType { Interior = 0, Exterior = 1, Combined = 2 };
enum class Availability { Free = 0, Limited = 1, Full = 2 };

struct CarWashPrice {
    Cents Price = 0;
    Cents VatAmount = 0;

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        v("Price", self.Price);
        v("VatAmount", self.VatAmount);
    }
};

struct ParkingHall {
    QString Name;
    QString BusToTerminal1;
    QString BusToTerminal2;
    QString WalkToTerminal1;
    QString WalkToTerminal2;
    // A hall need not have every wash type, so look one up with find; operator[] would add a zero
    // price for a missing type.
    std::map<CarWashType, CarWashPrice> CarWash;  // keyed by wash type name

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        v("Name", self.Name);
        v("BusToTerminal1", self.BusToTerminal1);
        v("BusToTerminal2", self.BusToTerminal2);
        v("WalkToTerminal1", self.WalkToTerminal1);
        v("WalkToTerminal2", self.WalkToTerminal2);
        v("CarWash", self.CarWash);
    }
};

/// Reply of "parking/halls".
struct ParkingHalls {
    // The elements are pointers and may be null as far as the type goes, so check each before use.
    // Copying the reply shares the halls and does not duplicate them.
    std::vector<std::shared_ptr<ParkingHall>> Halls;

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        v("Halls", self.Halls);
    }
};

struct ParkingCampaign {
    std::map<QString, QString> Title;
    int Id = 0;

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        v("Title", self.Title);
        v("Id", self.Id);
    }
};

/// The price of one stay in one hall, entry of "parking/details".
struct ParkingPrice {
    // Inside this struct the name now means this member and hides the ParkingHall type.
    QString ParkingHall;  // the hall's name
    QString Product;
    int Duration = 0;  // days
    // The type is written with its namespace because the member has the same name; a bare
    // Availability would change its meaning within the struct.
    varnholm::Availability Availability = varnholm::Availability::Free;
    Cents Price = 0;
    Cents VatAmount = 0;
    Cents DefaultPrice = 0;
    std::map<QString, QString> PricingLabel;  // per language code
    // Null unless a campaign is set, so test it before reading its title.
    std::shared_ptr<ParkingCampaign> Campaign;

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        v("ParkingHall", self.ParkingHall);
        v("Product", self.Product);
        v("Duration", self.Duration);
        v("Availability", self.Availability);
        v("Price", self.Price);
        v("VatAmount", self.VatAmount);
        v("DefaultPrice", self.DefaultPrice);
        v("PricingLabel", self.PricingLabel);
        v("Campaign", self.Campaign);
    }
};

/// Reply of "parking/config/".
struct ParkingConfig {
    std::uint32_t PreBookingTimeLimit = 0;  // seconds

    // Carries the unit in the type, so callers can compare or convert it without a factor: 7200
    // becomes two hours. Every 32-bit count fits, as std::chrono::seconds is signed and has at
    // least 35 bits.
    std::chrono::seconds LimitAsTimespan() const { return std::chrono::seconds(PreBookingTimeLimit); }

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        v("PreBookingTimeLimit", self.PreBookingTimeLimit);
    }
};

/// Reply of "ParkingOnlinePayment".
struct ParkingOnlinePaymentConfiguration {
    QString LoggedOutUrl;
    QString LoggedInUrl;
    bool IsEnabled = false;

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        v("LoggedOutUrl", self.LoggedOutUrl);
        v("LoggedInUrl", self.LoggedInUrl);
        v("IsEnabled", self.IsEnabled);
    }
};

/// Reply of "premiumLane/Price".
struct PremiumLanePriceResponse {
    Cents Price = 0;
    // A whole number, so a rate with a fraction such as 25.5 cannot be held here.
    int VatPercentage = 0;
    Cents TotalVat = 0;

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        // These keys start in lower case, unlike "Price" in CarWashPrice and ParkingPrice.
        v("price", self.Price);
        v("vatPercentage", self.VatPercentage);
        v("totalVat", self.TotalVat);
    }
};

}  // namespace varnholm

// Also names the keys of the CarWash map, so changing a spelling here changes how a hall's washes
// are matched.
template <>
struct varnholm::json::EnumNames<varnholm::CarWashType> {
    static constexpr std::array entries{
        EnumEntry<CarWashType>{CarWashType::Interior, "Interior", "Interior"},
        EnumEntry<CarWashType>{CarWashType::Exterior, "Exterior", "Exterior"},
        EnumEntry<CarWashType>{CarWashType::Combined, "Combined", "Combined"},
    };
};

template <>
struct varnholm::json::EnumNames<varnholm::Availability> {
    // Both spellings are the same in each row, unlike in the table for CrisisNewsAttentionType.
    static constexpr std::array entries{
        EnumEntry<Availability>{Availability::Free, "Free", "Free"},
        EnumEntry<Availability>{Availability::Limited, "Limited", "Limited"},
        EnumEntry<Availability>{Availability::Full, "Full", "Full"},
    };
};
