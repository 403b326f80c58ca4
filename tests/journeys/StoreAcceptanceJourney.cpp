// The store landing pages, a store's page, its products and the product page, as a traveller
// meets them, with the requests the backend sees.
#include "account/cart/ShoppingCart.h"
#include "tests/journeys/support/AccountSteps.h"
#include "tests/journeys/support/DemoLogin.h"
#include "tests/support/AppDriver.h"
#include "tests/support/ReplyDamage.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <algorithm>
#include <string>

namespace varnholm {
namespace {

using namespace std::chrono_literals;
using testing::AppDriver;
using testing::WholeApp;

// Used both to inject replies and to count requests, so the two can't drift apart.
const std::string kCoffeeProducts = "preorder/togo-kahvila-kuura/products";

std::string Shown(const AppDriver& app) {
    return app.VisibleTexts().join(QStringLiteral(" | ")).toStdString();
}

// For texts of which only a piece is known, such as a telephone number within a line of details.
bool ShowsPart(const AppDriver& app, const QString& part) {
    const QStringList shown = app.VisibleTexts();
    return std::any_of(shown.begin(), shown.end(), [&part](const QString& text) { return text.contains(part); });
}

// The count runs on through a test, so callers note it before a step and compare with that number
// afterwards.
int Count(const AppDriver& app, const std::string& method, const std::string& path) {
    return app.Backend().Count(method, path);
}

/// Taps a tab by its label, whichever case the tab bar writes it in.
bool TapTab(AppDriver& app, const QString& label) {
    // The upper-case form is looked for first, "ABOUT" for "About", and the label as given is the
    // fallback. A tab shown in neither form comes back as TapText's result for the plain label.
    return app.TapText(app.Shows(label.toUpper()) ? label.toUpper() : label);
}

// Opens a to-go store from the screen that carries the PreOrder tile. `shown` is the text that
// marks the store's page as loaded: a product's name as a rule, or the error text when the list
// was made to fail. Requests counted after this call therefore include the first reading of the
// products.
void OpenToGoStore(AppDriver& app, const QString& name, const QString& shown) {
    ASSERT_TRUE(app.TapNamed("PreOrder"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows(name); }));
    ASSERT_TRUE(app.TapText(name));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows(shown); })) << Shown(app);
}

/// Rewrites Kahvila Kuura's filter coffee in the genuine product list.
std::function<std::string(const std::string&)> ChangeCoffee(std::function<void(nlohmann::json&)> change) {
    // `change` is captured by value because the returned function runs later, when the backend
    // answers, and this call's parameter is gone by then.
    return [change](const std::string& body) {
        // The last argument turns exceptions off: a body that isn't JSON becomes a discarded
        // value, which is no array, and so goes back unchanged.
        nlohmann::json list = nlohmann::json::parse(body, nullptr, false);
        if (!list.is_array()) {
            return body;
        }
        for (nlohmann::json& product : list) {
            // A product without a name reads as an empty string and is left alone.
            if (product.value("name", std::string()) == "Filter coffee") {
                change(product);
            }
        }
        return list.dump();
    };
}

TEST(StoreAcceptanceJourney, EachLandingPageShowsItsOwnStoresAndTextsWhicheverWasOpenedBefore) {
    struct Page {
        const char* tile;
        std::vector<const char*> shown;
        std::vector<const char*> hidden;
    };
    // The to-go page comes first and again last, with the lounges between, so tiles or texts left
    // over from the page before would turn up among the hidden ones. Nordic Deli is a shop that
    // belongs on neither page.
    const std::vector<Page> pages = {
        {"PreOrder",
         {"Kahvila Kuura", "Harbour Bakery", "Order ahead from"},
         {"Varnholm Lounge", "Northern Lights Lounge", "Our lounges", "Nordic Deli"}},
        {"Lounges",
         {"Varnholm Lounge", "Northern Lights Lounge", "Our lounges"},
         {"Kahvila Kuura", "Harbour Bakery", "Order ahead from", "Nordic Deli"}},
        {"PreOrder", {"Kahvila Kuura", "Harbour Bakery", "Order ahead from"}, {"Varnholm Lounge", "Our lounges"}},
    };
    AppDriver app(WholeApp{});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    for (const Page& page : pages) {
        SCOPED_TRACE(page.tile);
        ASSERT_TRUE(app.TapNamed(page.tile));
        // The first entry of `shown` marks the page as loaded and is also the tile counted below,
        // so it has to be a store's name.
        ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows(page.shown.front()); })) << Shown(app);
        for (const char* text : page.shown) {
            EXPECT_TRUE(app.Shows(text)) << text << ": " << Shown(app);
        }
        for (const char* text : page.hidden) {
            EXPECT_FALSE(app.Shows(text)) << text;
        }
        // Two refreshes in a row leave one tile per store.
        EXPECT_EQ(app.VisibleTexts().count(QString::fromUtf8(page.shown.front())), 1);
        // The next round needs the screen with both tiles again.
        app.Back();
        app.Settle();
    }
    EXPECT_TRUE(app.Backend().Faults().empty()) << app.Backend().Faults().front().reason;
}

TEST(StoreAcceptanceJourney, AFailedStoreLoadShowsThePagesOwnErrorAndTryAgainAsksTheBackendAgain) {
    struct Page {
        const char* tile;
        const char* error;
        const char* store;
    };
    for (const Page& page : {Page{"Lounges", "We couldn't load the lounges. Check your connection and try again.",
                                  "Varnholm Lounge"},
                             Page{"PreOrder", "We couldn't load the shops. Check your connection and try again.",
                                  "Kahvila Kuura"}}) {
        SCOPED_TRACE(page.tile);
        // A new app for each page, so services loaded by the first page's retry can't already be
        // there when the second page is meant to fail.
        AppDriver app(WholeApp{});
        ASSERT_TRUE(app.WaitUntilNetworkQuiet());
        app.Backend().Inject({.method = "GET", .path = "services", .status = 503});
        ASSERT_TRUE(app.TapNamed(page.tile));
        ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows(page.error); })) << Shown(app);
        EXPECT_FALSE(app.Shows(page.store));

        app.Backend().ClearInjections();
        // Noted after the failure, however many requests that took, so only the retry is measured:
        // with 2 before it, 3 are expected.
        const int before = Count(app, "GET", "services");
        ASSERT_TRUE(app.TapText("Try again"));
        ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows(page.store); })) << Shown(app);
        EXPECT_EQ(Count(app, "GET", "services"), before + 1) << "retry reads the services from the backend";
        EXPECT_FALSE(app.Shows(page.error));
    }
}

TEST(StoreAcceptanceJourney, ALoungeBehindPassportControlAsksFirstAndOnlyContinueOpensIt) {
    AppDriver app(WholeApp{});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    ASSERT_TRUE(app.TapNamed("Lounges"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("Northern Lights Lounge"); }));
    const QString question = QStringLiteral(
        "Northern Lights Lounge is behind passport control. You can only visit it when you fly outside the Schengen "
        "area. Continue?");

    // Cancel, and Back, leave the landing page as it was.
    for (const bool back : {false, true}) {
        ASSERT_TRUE(app.TapText("Northern Lights Lounge"));
        app.Settle();
        // The second round also shows that a cancelled question is asked again on the next tap.
        ASSERT_TRUE(app.Shows("Behind passport control")) << Shown(app);
        EXPECT_TRUE(app.Shows(question)) << Shown(app);
        if (back) {
            app.Back();
        } else {
            ASSERT_TRUE(app.TapText("Cancel"));
        }
        app.Settle();
        EXPECT_FALSE(app.Shows("Behind passport control"));
        EXPECT_TRUE(app.Shows("Our lounges"));
        // This text belongs to the lounge's booking tab, so its absence shows that the lounge
        // didn't open behind the question.
        EXPECT_FALSE(app.Shows("Choose a date"));
    }

    ASSERT_TRUE(app.TapText("Northern Lights Lounge"));
    app.Settle();
    ASSERT_TRUE(app.TapText("Continue"));
    // Sauna is one of the lounge's own texts. Waiting for it shows that the page opened, where the
    // question's going away would not.
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("Sauna"); })) << Shown(app);
    EXPECT_FALSE(app.Shows("Our lounges"));

    // A lounge before passport control, and every to-go shop, opens at once.
    app.Back();
    app.Settle();
    ASSERT_TRUE(app.TapText("Varnholm Lounge"));
    app.Settle();
    EXPECT_FALSE(app.Shows("Behind passport control"));
    // Two steps: from the lounge to its landing page, then to the screen with the PreOrder tile.
    app.Back();
    app.Back();
    app.Settle();
    ASSERT_TRUE(app.TapNamed("PreOrder"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("Harbour Bakery"); }));
    ASSERT_TRUE(app.TapText("Harbour Bakery"));
    app.Settle();
    EXPECT_FALSE(app.Shows("Behind passport control"));
}

TEST(StoreAcceptanceJourney, TheAboutTabShowsTheStoresDetailsAndItsOpenNowStatus) {
    AppDriver app(WholeApp{});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    // The sandbox opens Kahvila Kuura from 2 to 21 UTC; the journey's day starts in the morning.
    const int hour = app.Clock().UtcNow().time().hour();
    // "Open now" can be expected only in the hours 2 to 20 UTC. If the journey's clock ever starts
    // outside them, the test stops here with the cause in plain sight and not at a missing text.
    ASSERT_TRUE(hour >= 2 && hour < 21);
    OpenToGoStore(app, "Kahvila Kuura", "Filter coffee");
    // A tile whose picture is there opens the store on its shopping tab.
    EXPECT_FALSE(app.Shows("Freshly roasted coffee and pastries."));
    ASSERT_TRUE(TapTab(app, "About"));
    app.Settle();
    for (const char* text : {"Freshly roasted coffee and pastries.", "Terminal 1, floor 2", "Open now"}) {
        EXPECT_TRUE(app.Shows(text)) << text << ": " << Shown(app);
    }
    // Only the opening hour is looked for; the rest of the line it stands in is left open.
    EXPECT_TRUE(ShowsPart(app, "4:00")) << "the opening hours: " << Shown(app);
    EXPECT_TRUE(ShowsPart(app, "+358 20 555 0202")) << Shown(app);
    EXPECT_FALSE(app.Shows("Filter coffee")) << "the products belong to the shopping tab";
    EXPECT_FALSE(app.Shows("Closed"));
    // The products were hidden, not lost: changing the tab brings them back without opening the
    // store again.
    ASSERT_TRUE(TapTab(app, "Order ahead"));
    app.Settle();
    EXPECT_TRUE(app.Shows("Filter coffee"));
}

TEST(StoreAcceptanceJourney, ALoungeBehindPassportControlNamesTheNonSchengenAreaAfterItsLocation) {
    AppDriver app(WholeApp{});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    ASSERT_TRUE(app.TapNamed("Lounges"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("Northern Lights Lounge"); }));
    ASSERT_TRUE(app.TapText("Northern Lights Lounge"));
    app.Settle();
    ASSERT_TRUE(app.TapText("Continue"));
    // The booking tab must be up first, or the check at the end that its texts are gone would
    // prove nothing.
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("Choose a date"); })) << Shown(app);
    ASSERT_TRUE(TapTab(app, "About"));
    app.Settle();
    const QStringList shown = app.VisibleTexts();
    // The area must follow the location after a comma, while the words between are left open.
    // "Terminal 2, floor 3" alone fails, as it lacks the comma.
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [](const QString& text) {
        return text.startsWith(QStringLiteral("Terminal 2, floor 3, ")) && text.contains(QStringLiteral("non-Schengen area"));
    })) << Shown(app);
    EXPECT_FALSE(app.Shows("Choose a date")) << "the booking panel and its footer belong to the lounge tab";
}

TEST(StoreAcceptanceJourney, ProductsAreAskedForAnonymouslyOrWithTheTravellersToken) {
    for (const bool signedIn : {false, true}) {
        SCOPED_TRACE(signedIn ? "signed in" : "anonymous");
        AppDriver app(WholeApp{});
        ASSERT_TRUE(app.WaitUntilNetworkQuiet());
        if (signedIn) {
            ASSERT_TRUE(testing::LogInDemoTraveller(app));
        }
        OpenToGoStore(app, "Kahvila Kuura", "Filter coffee");
        const auto requests = testing::RequestsTo(app, "GET", kCoffeeProducts);
        ASSERT_FALSE(requests.empty());
        // The last request is the one read, as the store was opened just before. The header's name
        // is looked up in lower case, and the scheme below is compared without regard to case, so
        // "Bearer" and "bearer" both pass.
        const auto header = requests.back().headers.find("authorization");
        if (signedIn) {
            ASSERT_NE(header, requests.back().headers.end());
            EXPECT_TRUE(QString::fromStdString(header->second).startsWith(QStringLiteral("bearer "), Qt::CaseInsensitive));
            EXPECT_EQ(testing::SentTokens(app).size(), 1);
        } else {
            // Anonymous means that the header is absent, not that it is there and empty.
            EXPECT_EQ(header, requests.back().headers.end());
        }
        EXPECT_TRUE(app.Backend().Faults().empty()) << app.Backend().Faults().front().reason;
    }
}

// GoogleTest compiles a test with the DISABLED_ prefix but leaves it out of a run unless disabled
// tests are asked for.
TEST(StoreAcceptanceJourney, DISABLED_AnExpiredLoginIsRenewedBeforeTheProductsAreAskedFor) {
    // Whether some other request renewed the login first depends on timing; the products must not.
    AppDriver app(WholeApp{});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    // Set before the login, so that the token handed out there already has the short life. With 60
    // s to live and 75 s passing below, it is 15 s past its end when the store is opened.
    app.Backend().SetTokenLifetime(60s);
    ASSERT_TRUE(testing::LogInDemoTraveller(app));
    app.Advance(75s);
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    OpenToGoStore(app, "Kahvila Kuura", "Filter coffee");
    EXPECT_FALSE(app.Shows("We couldn't load the products. Check your connection and try again."));
    const auto requests = testing::RequestsTo(app, "GET", kCoffeeProducts);
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.back().status, 200);
}

TEST(StoreAcceptanceJourney, AFailedOrEmptyProductListShowsItsOwnTextAndRetryReadsAgain) {
    AppDriver app(WholeApp{});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    app.Backend().Inject({.method = "GET", .path = kCoffeeProducts, .status = 503});
    // No product will appear, so the error text is what tells that the page has finished loading.
    OpenToGoStore(app, "Kahvila Kuura",
                  "We couldn't load the products. Check your connection and try again.");
    EXPECT_FALSE(app.Shows("Filter coffee"));
    app.Backend().ClearInjections();
    const int before = Count(app, "GET", kCoffeeProducts);
    ASSERT_TRUE(app.TapText("Try again"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("Filter coffee"); })) << Shown(app);
    EXPECT_EQ(Count(app, "GET", kCoffeeProducts), before + 1);

    // Back on the landing page and into a store that sells nothing right now.
    app.Back();
    app.Settle();
    // Must be in place before the tap, or the store would read its genuine list. An empty array
    // with status 200 is no failure, so the page has to say that nothing is on sale and not show
    // the error.
    app.Backend().Inject({.method = "GET", .path = "preorder/togo-harbour-bakery/products", .status = 200, .body = "[]"});
    ASSERT_TRUE(app.TapText("Harbour Bakery"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("There's nothing to order ahead here right now."); }))
        << Shown(app);
    EXPECT_FALSE(app.Shows("Filter coffee")) << "nothing of the store before";
}

TEST(StoreAcceptanceJourney, TheProductRowAndPageShowDetailsDiscountAndParagraphsAsTheBackendGivesThem) {
    AppDriver app(WholeApp{});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    // Only the coffee is altered, and the rest of the list stays as the sandbox sends it. Prices
    // are in cents: an originalPrice of 500 reads as 5.00 €. The coffee's own price isn't touched
    // and remains 3.50 €, which is 30 % less.
    app.Backend().Inject({.method = "GET", .path = kCoffeeProducts, .damage = ChangeCoffee([](nlohmann::json& coffee) {
                              coffee["details"] = "small cup, Brazil";
                              coffee["description"] = "Brewed every hour.\nLight roast.\nRefills at the counter.";
                              coffee["discountDetails"] = {{"discountId", 9201},
                                                           {"discountText", "-30 %"},
                                                           {"originalPrice", 500},
                                                           {"discountStartTime", nullptr},
                                                           {"discountEndTime", nullptr}};
                          })});
    OpenToGoStore(app, "Kahvila Kuura", "Filter coffee");
    EXPECT_TRUE(app.Shows("Small cup, Brazil")) << "the first letter upper-cased: " << Shown(app);
    EXPECT_TRUE(app.Shows("-30 %")) << Shown(app);
    EXPECT_TRUE(app.Shows("5.00 €")) << "the price before the discount: " << Shown(app);

    ASSERT_TRUE(app.TapText("Filter coffee"));
    app.Settle();
    ASSERT_TRUE(app.Shows("Add to bag")) << Shown(app);
    EXPECT_TRUE(app.Shows("Small cup, Brazil"));
    // The two line breaks are treated differently: the first becomes a blank line that sets the
    // opening paragraph apart, and the second stays a single break.
    EXPECT_TRUE(app.Shows("Brewed every hour.\n\nLight roast.\nRefills at the counter.")) << Shown(app);
    EXPECT_TRUE(app.Shows("Product")) << "the item tab";
    // Both spellings are accepted because the tab bar may write its labels in capitals.
    EXPECT_TRUE(app.Shows("To go") || app.Shows("TO GO")) << "the tab of the store's kind";
    // The selector starts at 1, so two taps make three: 3 x 3.50 = 10.50 € to pay, and 3 x 5.00 =
    // 15.00 € before the discount.
    ASSERT_TRUE(app.TapNamed("Plus"));
    ASSERT_TRUE(app.TapNamed("Plus"));
    app.Settle();
    EXPECT_TRUE(app.Shows("10.50 €")) << Shown(app);
    EXPECT_TRUE(app.Shows("15.00 €")) << "three at the price before the discount";
}

TEST(StoreAcceptanceJourney, TheBagTakesAtMostTheProductsMaximumAndSaysSo) {
    AppDriver app(WholeApp{});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    OpenToGoStore(app, "Kahvila Kuura", "Filter coffee");
    ASSERT_TRUE(app.TapText("Filter coffee"));
    app.Settle();
    const auto cart = ShoppingCart::Instance();
    // Puts `quantity` of the open product in the bag. The loop starts at 1 because the selector
    // does, so 8 takes seven taps on Plus. This relies on the selector standing at 1, which holds
    // after a successful addition but not after a refused one.
    const auto add = [&app](int quantity) {
        for (int i = 1; i < quantity; ++i) {
            ASSERT_TRUE(app.TapNamed("Plus"));
        }
        ASSERT_TRUE(app.TapNamed("AddToBag"));
        // The product reaches the cart only shortly before the box's flight ends, so the count may
        // be read only after this wait.
        app.Advance(3s);
        app.Settle();
    };
    add(8);
    ASSERT_EQ(cart->ProductCount.Value(), 8);
    // 8 + 3 = 11 is over the limit of 10. The addition is refused as a whole: the two that would
    // still fit don't go in, and the count stays at 8.
    add(3);
    EXPECT_TRUE(app.Shows("You can have at most 10 of this product in your bag.")) << Shown(app);
    EXPECT_EQ(cart->ProductCount.Value(), 8);
    ASSERT_TRUE(app.TapText("OK"));
    app.Settle();
    EXPECT_FALSE(app.Shows("You can have at most 10 of this product in your bag."));
    // The selector still reads 3 after the refusal: back to 2 and in it goes.
    ASSERT_TRUE(app.TapNamed("Minus"));
    ASSERT_TRUE(app.TapNamed("AddToBag"));
    app.Advance(3s);
    app.Settle();
    // 8 + 2 = 10, so reaching the maximum exactly is allowed.
    EXPECT_EQ(cart->ProductCount.Value(), 10);
}

TEST(StoreAcceptanceJourney, ASecondTapOnAddToBagWhileTheBoxFliesAddsNothing) {
    AppDriver app(WholeApp{});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    OpenToGoStore(app, "Kahvila Kuura", "Filter coffee");
    ASSERT_TRUE(app.TapText("Filter coffee"));
    app.Settle();
    const auto cart = ShoppingCart::Instance();
    // The flight has to be caught midway, so only 100 ms pass after this tap and no Settle comes
    // before the checks.
    ASSERT_TRUE(app.TapNamedNow("AddToBag"));
    app.Advance(100ms);
    EXPECT_TRUE(app.Shows("Added")) << "the button's item-added state while the box flies: " << Shown(app);
    EXPECT_EQ(cart->ProductCount.Value(), 0) << "the product goes in just before the flight ends";
    // The result is left unchecked on purpose: whether or not the button takes the tap, the count
    // of 1 below decides.
    app.TapNamedNow("AddToBag");
    app.Advance(3s);
    app.Settle();
    EXPECT_EQ(cart->ProductCount.Value(), 1);
    EXPECT_TRUE(app.Shows("Add to bag"));
}

TEST(StoreAcceptanceJourney, BackFromAProductPageReadsTheToGoStoresProductsAgain) {
    AppDriver app(WholeApp{});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    OpenToGoStore(app, "Kahvila Kuura", "Filter coffee");
    // Taken once the list is on screen, so the reading that opened the store is already in it.
    const int before = Count(app, "GET", kCoffeeProducts);
    ASSERT_TRUE(app.TapText("Filter coffee"));
    app.Settle();
    ASSERT_TRUE(app.Shows("Add to bag"));
    EXPECT_EQ(Count(app, "GET", kCoffeeProducts), before) << "the product page reads nothing of the list";
    app.Back();
    // The wait for a quiet network matters as much as the text: the old rows may be on screen
    // before the new list has arrived, and the count would then be read too early.
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("Filter coffee"); }));
    EXPECT_EQ(Count(app, "GET", kCoffeeProducts), before + 1);
}

TEST(StoreAcceptanceJourney, ADamagedProductListIsShownOrRefusedAndTheStoreStaysUsable) {
    using testing::Damage;
    // Each kind of damage gets its own app, so what one reply did to the page can't reach the next
    // round.
    for (const Damage damage : {Damage::Null, Damage::WrongType, Damage::MissingMember, Damage::EmptyArrays,
                                Damage::CutOff, Damage::HugeNumbers, Damage::Markup, Damage::LongTexts}) {
        SCOPED_TRACE(static_cast<int>(damage));
        AppDriver app(WholeApp{});
        ASSERT_TRUE(app.WaitUntilNetworkQuiet());
        // Only the first visit's reply is damaged. The second visit gets the genuine list, and its
        // products are what show that the store is still usable.
        app.Backend().Inject({.method = "GET",
                              .path = kCoffeeProducts,
                              .times = 1,
                              .damage = [damage](const std::string& body) {
                                  return testing::DamageBody(body, damage, 7);
                              }});
        // The steps of OpenToGoStore are written out here because that helper waits for a known
        // text. What a damaged list leaves on the page depends on the damage, so after the tap the
        // test waits only for the network.
        ASSERT_TRUE(app.TapNamed("PreOrder"));
        ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("Kahvila Kuura"); }));
        ASSERT_TRUE(app.TapText("Kahvila Kuura"));
        ASSERT_TRUE(app.WaitUntilNetworkQuiet());
        app.Settle();
        // Whatever came, the page leaves again and the next visit shows the genuine products.
        app.Back();
        app.Settle();
        ASSERT_TRUE(app.TapText("Kahvila Kuura"));
        ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("Filter coffee"); })) << Shown(app);
    }
}

}  // namespace
}  // namespace varnholm
