/*
 * Holds the entries and categories of the airport services directory and turns an entry into words
 * to search by. Fields ties each member to the JSON key of the same name, and GetSearchTerms then
 * works on Name and Keywords alone. The optional members can tell "not given" from a real 0, false
 * or empty list, so check them before reading.
 */
#pragma once

#include "platform/json/JsonField.h"

#include <QString>
#include <QStringList>
#include <QUuid>

#include <optional>
#include <vector>

namespace varnholm {

/// One entry of the airport services directory, as the backend sends it.
struct AirportService {
    std::vector<QString> Categories;
    std::vector<QString> CategoryIds;
    // Latitude and longitude are separate optionals, so one can be set without the other; check
    // both before placing the entry on a map. 0 is a valid coordinate, not a sign of absence.
    std::optional<double> CoordinateLatitude;
    std::optional<double> CoordinateLongitude;
    QString Description;
    QString Email;
    QString Fax;
    std::optional<int> Floor;
    QString Id;  // also the id of the store that sells through this service
    std::vector<QString> Images;
    QString Ingress;
    // No list and an empty list both add nothing to the search terms.
    std::optional<std::vector<QString>> Keywords;
    QString Location;
    QString MainCategoryName;
    QString MainGate;
    QString MobileDescription;
    // Null and empty differ for GetSearchTerms: a null name gives no words, an empty one gives a
    // single empty word.
    QString Name;
    QString NearTheGate;
    QString OpeningHours;
    // Has three states. Testing the optional itself only asks whether the state is known, so a
    // place known to be closed passes that test; read the contained value as well.
    std::optional<bool> OpenNow;
    bool Pay = false;
    QString PhoneNumber;
    QString Slug;
    QString Terminal;
    QString Type;
    QString TypeName;
    QString Website;

    /// The words of `Name` cut at every blank (two blanks give an empty word), then every keyword.
    QStringList GetSearchTerms() const;

    // A new member needs a line here too, or the binding passes it over without an error.
    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        v("Categories", self.Categories);
        v("CategoryIds", self.CategoryIds);
        v("CoordinateLatitude", self.CoordinateLatitude);
        v("CoordinateLongitude", self.CoordinateLongitude);
        v("Description", self.Description);
        v("Email", self.Email);
        v("Fax", self.Fax);
        v("Floor", self.Floor);
        v("Id", self.Id);
        v("Images", self.Images);
        v("Ingress", self.Ingress);
        v("Keywords", self.Keywords);
        v("Location", self.Location);
        v("MainCategoryName", self.MainCategoryName);
        v("MainGate", self.MainGate);
        v("MobileDescription", self.MobileDescription);
        v("Name", self.Name);
        v("NearTheGate", self.NearTheGate);
        v("OpeningHours", self.OpeningHours);
        v("OpenNow", self.OpenNow);
        v("Pay", self.Pay);
        v("PhoneNumber", self.PhoneNumber);
        v("Slug", self.Slug);
        v("Terminal", self.Terminal);
        v("Type", self.Type);
        v("TypeName", self.TypeName);
        v("Website", self.Website);
    }
};

/// Entry of "services/categories".
struct ServiceCategory {
    QUuid Uuid;
    QString Id;
    QString Name;
    QString ImageUrl;
    // Held as text, so comparing two of these directly puts "10" before "2".
    QString MobileFrontOrder;

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        v("Uuid", self.Uuid);
        v("Id", self.Id);
        v("Name", self.Name);
        v("ImageUrl", self.ImageUrl);
        v("MobileFrontOrder", self.MobileFrontOrder);
    }
};

}  // namespace varnholm
