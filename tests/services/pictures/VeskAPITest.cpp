/*
 * Checks the addresses built for API calls and the search terms made from a service's name and
 * keywords.
 */
#include "services/pictures/VeskAPI.h"

#include <gtest/gtest.h>

namespace varnholm {
namespace {

TEST(VeskAPITest, AddressesCarryTheLoadedLanguageOrEnglish) {
    QString language;
    // The language is asked for on each call, so the change below reaches the existing object; an
    // empty one falls back to en.
    VeskAPI api(nullptr, "https://vesk.example/api", [&] { return language; });
    EXPECT_EQ(api.GetAPIEndpointURL("airports/x"), "https://vesk.example/api/airports/x?lang=en");
    language = "fi";
    EXPECT_EQ(api.GetAPIEndpointURL("airports/x"), "https://vesk.example/api/airports/x?lang=fi");
}

TEST(VeskAPITest, SearchTermsKeepEmptyPiecesBetweenDoubleBlanks) {
    VeskService service;
    service.name = "Duty  Free";
    service.keywords = {"tax", "shop"};
    EXPECT_EQ(service.GetSearchTerms(), (QStringList{"Duty", "", "Free", "tax", "shop"}));
    EXPECT_TRUE(VeskService().GetSearchTerms().isEmpty());
}

}  // namespace
}  // namespace varnholm
