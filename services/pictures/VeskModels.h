/*
 * Plain records for the second backend's data, each with a Fields template that pairs JSON keys
 * with members. A visitor passed to Fields goes through the pairs in order, so one list describes
 * the whole record. VeskService also offers itself to the search through ISearchable.
 */
#pragma once

#include "shell/chrome/SearchDatabase.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace varnholm {

/// Translations of one language from the maker's second backend.
struct VeskLocalizationData {
    QString languageCode;
    int version = 0;
    QString data;

    // Self is deduced, so the same list accepts a const object for reading and a mutable one for
    // filling. The strings are the keys in the data, so renaming a member must leave its string
    // alone.
    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        v("languageCode", self.languageCode);
        v("version", self.version);
        v("data", self.data);
    }
};

/// A service of the maker's second backend; searchable by its name's words and its keywords.
struct VeskService : ISearchable {
    QString id, name;
    // The numbers start at zero, so a record has defined values before a visitor fills it.
    float stars = 0;
    int reviewCount = 0;
    float latitude = 0, longitude = 0;
    QString floor, openingHours;
    int openNow = 0;
    QString type, typeName, categoryId, categoryName, mainCategory, mainCategoryName;
    int approvedReviews = 0, pendingReviews = 0;
    QString detailsUrl, detailsJsonUrl, detailsReviewsUrl, phone, phoneNumber, mobileDescription, description, mainGate,
        nearTheGate, locationDescription, imageUrl, smallImageUrl;
    // Used twice: visited as a field like the others, and added unsplit to the search terms, so a
    // keyword of two words stays one term.
    std::vector<QString> keywords;

    /// The name cut at each single blank (empty pieces kept), then every keyword.
    QStringList GetSearchTerms() const override;

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        // The commas only chain the calls, which run from left to right. A new member has to be
        // added here as well, or the visitor never sees it.
        v("id", self.id), v("name", self.name), v("stars", self.stars), v("reviewCount", self.reviewCount);
        v("latitude", self.latitude), v("longitude", self.longitude), v("floor", self.floor);
        v("openingHours", self.openingHours), v("openNow", self.openNow), v("type", self.type);
        v("typeName", self.typeName), v("categoryId", self.categoryId), v("categoryName", self.categoryName);
        v("mainCategory", self.mainCategory), v("mainCategoryName", self.mainCategoryName);
        v("approvedReviews", self.approvedReviews), v("pendingReviews", self.pendingReviews);
        v("detailsUrl", self.detailsUrl), v("detailsJsonUrl", self.detailsJsonUrl);
        v("detailsReviewsUrl", self.detailsReviewsUrl), v("phone", self.phone), v("phoneNumber", self.phoneNumber);
        v("mobileDescription", self.mobileDescription), v("description", self.description);
        v("mainGate", self.mainGate), v("nearTheGate", self.nearTheGate);
        v("locationDescription", self.locationDescription), v("imageUrl", self.imageUrl);
        v("smallImageUrl", self.smallImageUrl), v("keywords", self.keywords);
    }
};

struct VeskServiceCategory {
    // Here services is one text, not a list of VeskService records.
    QString id, name, services, idName, imgUrl, type;

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        v("id", self.id), v("name", self.name), v("services", self.services), v("idName", self.idName);
        v("imgUrl", self.imgUrl), v("type", self.type);
    }
};

}  // namespace varnholm
