// The catalogue's products and the time-limited offer.
#include "tools/sandbox/Catalogue.h"

#include "tools/sandbox/Json.h"
#include "tools/sandbox/StoreTable.h"

#include <array>
#include <cmath>

namespace varnholm::sandbox {
namespace {

// One part of a set product. Its price is in cents with VAT included, and its VAT is reckoned at
// the percentage of the whole product.
struct Row {
    const char* english;
    const char* finnish;
    int price;
};

// One row of the product table. The storeId joins it to a store, and `picture` is a bare name that
// Picture turns into an address.
struct ProductSpec {
    int id;
    const char* storeId;
    const char* english;
    const char* finnish;
    const char* aboutEnglish;
    const char* aboutFinnish;
    int price;  // cents, VAT included
    int vatPercent;
    const char* picture;
    // Product looks only at the first row's English name to tell a set from a plain product and
    // then reads both rows, so fill in both or neither. In the breakfast set the parts add up to
    // the set's price: 350 + 440 = 790.
    std::array<Row, 2> contents;  // a set product's parts; empty names for a plain product
    // The price above is already the reduced one; this percentage serves to work back to the
    // original. Zero means no discount, and it must stay below 100 because Product divides by 100
    // minus it.
    int discountPercent;
};

// Ids must be unique, since Product stops at the first match, and not 0, which TellOrder uses for
// a product without a usable id. The array size must equal the number of rows: a spare row would
// have a null storeId, which Products would compare with a string. Rows 401 and 402 name an offer
// instead of a store, so Products doesn't list them and they are reached by id.
constexpr std::array<ProductSpec, 20> kProducts = {{
    {101,
     "cc-nordic-deli",
     "Smoked salmon on rye",
     "Savulohileipä",
     "Cold-smoked salmon, dill and cream cheese.",
     "Kylmäsavulohta, tilliä ja tuorejuustoa.",
     990,
     14,
     "product-sandwich",
     {},
     0},
    {102,
     "cc-nordic-deli",
     "Reindeer wrap",
     "Poronkäristysrulla",
     "Sautéed reindeer with lingonberry.",
     "Poronkäristystä ja puolukkaa.",
     1190,
     14,
     "product-wrap",
     {},
     0},
    {103,
     "cc-nordic-deli",
     "Beetroot salad",
     "Punajuurisalaatti",
     "Roasted beetroot, goat cheese and walnuts.",
     "Paahdettua punajuurta, vuohenjuustoa ja saksanpähkinää.",
     1290,
     14,
     "product-salad",
     {},
     15},
    {104,
     "cc-nordic-deli",
     "Blueberry pie",
     "Mustikkapiirakka",
     "A slice of forest blueberry pie.",
     "Pala metsämustikkapiirakkaa.",
     490,
     14,
     "product-pie",
     {},
     0},
    {111,
     "cc-aurora-travel",
     "Travel pillow",
     "Matkatyyny",
     "Memory foam, washable cover.",
     "Muistivaahtoa, pestävä päällinen.",
     2490,
     24,
     "product-pillow",
     {},
     0},
    {112,
     "cc-aurora-travel",
     "Wool socks",
     "Villasukat",
     "Hand-knitted in Lapland.",
     "Lapissa käsin neulotut.",
     2990,
     24,
     "product-socks",
     {},
     0},
    {113,
     "cc-aurora-travel",
     "Nordic cookbook",
     "Pohjolan keittokirja",
     "Eighty recipes from the northern kitchen.",
     "Kahdeksankymmentä reseptiä pohjoisesta keittiöstä.",
     3490,
     10,
     "product-book",
     {},
     20},
    {201,
     "togo-kahvila-kuura",
     "Filter coffee",
     "Suodatinkahvi",
     "Light roast, refills while you wait.",
     "Vaaleapaahtoinen, santsikuppi odotellessa.",
     350,
     14,
     "product-coffee",
     {},
     0},
    {202,
     "togo-kahvila-kuura",
     "Oat milk latte",
     "Kauramaitolatte",
     "Double espresso with steamed oat milk.",
     "Tupla-espresso ja höyrytetty kauramaito.",
     550,
     14,
     "product-latte",
     {},
     0},
    {203,
     "togo-kahvila-kuura",
     "Cinnamon bun",
     "Korvapuusti",
     "Baked this morning with cardamom.",
     "Leivottu tänä aamuna, kardemummaa.",
     390,
     14,
     "product-bun",
     {},
     0},
    {204,
     "togo-kahvila-kuura",
     "Breakfast set",
     "Aamiaissetti",
     "Filter coffee with a Karelian pie and egg butter.",
     "Suodatinkahvi ja karjalanpiirakka munavoilla.",
     790,
     14,
     "product-breakfast",
     {{{"Filter coffee", "Suodatinkahvi", 350}, {"Karelian pie", "Karjalanpiirakka", 440}}},
     0},
    {211,
     "togo-harbour-bakery",
     "Karelian pie",
     "Karjalanpiirakka",
     "Rye crust and rice porridge, warm.",
     "Ruiskuori ja riisipuuro, lämpimänä.",
     320,
     14,
     "product-pie",
     {},
     0},
    {212,
     "togo-harbour-bakery",
     "Rye sandwich",
     "Ruisleipä",
     "Sourdough rye with cheese and cucumber.",
     "Juurileipää, juustoa ja kurkkua.",
     690,
     14,
     "product-sandwich",
     {},
     0},
    {213,
     "togo-harbour-bakery",
     "Fresh orange juice",
     "Tuorepuristettu appelsiinimehu",
     "Pressed to order, 0.3 l.",
     "Puristetaan tilauksesta, 0,3 l.",
     450,
     14,
     "product-juice",
     {},
     0},
    {301,
     "lounge-varnholm",
     "Lounge visit, adult",
     "Loungekäynti, aikuinen",
     "Three hours with breakfast, drinks and showers.",
     "Kolme tuntia, aamiainen, juomat ja suihkut.",
     3900,
     24,
     "product-lounge",
     {},
     0},
    {302,
     "lounge-varnholm",
     "Lounge visit, child 6-12",
     "Loungekäynti, lapsi 6-12",
     "Three hours for a child travelling with an adult.",
     "Kolme tuntia aikuisen kanssa matkustavalle lapselle.",
     1900,
     24,
     "product-lounge-child",
     {},
     0},
    {311,
     "lounge-northern-lights",
     "Lounge visit, adult",
     "Loungekäynti, aikuinen",
     "Three hours with hot meals, sauna and quiet rooms.",
     "Kolme tuntia, lämmin ruoka, sauna ja hiljaiset huoneet.",
     4900,
     24,
     "product-lounge",
     {},
     0},
    {312,
     "lounge-northern-lights",
     "Lounge visit, child 6-12",
     "Loungekäynti, lapsi 6-12",
     "Three hours for a child travelling with an adult.",
     "Kolme tuntia aikuisen kanssa matkustavalle lapselle.",
     2400,
     24,
     "product-lounge-child",
     {},
     0},
    {401,
     "offer-morning-coffee",
     "Coffee and bun",
     "Kahvi ja pulla",
     "Filter coffee with a cinnamon bun.",
     "Suodatinkahvi ja korvapuusti.",
     590,
     14,
     "product-bun",
     {},
     20},
    {402,
     "offer-morning-coffee",
     "Oat milk latte",
     "Kauramaitolatte",
     "Double espresso with steamed oat milk.",
     "Tupla-espresso ja höyrytetty kauramaito.",
     440,
     14,
     "product-latte",
     {},
     20},
}};

/// The small print of a product: a lounge ticket says what the visit holds, food where its allergens are listed.
const char* Details(const StoreSpec* store, bool finnish) {
    // The store is null for the offer's products, which therefore get the food text.
    if (store && store->kind == StoreKind::Lounge) {
        return finnish ? "Kolmen tunnin käynti, tarjoilut sisältyvät." : "A three-hour visit, refreshments included.";
    }
    return finnish ? "Allergeenitiedot saat myymälästä." : "Allergen details at the counter.";
}

// The price already contains the VAT, so the share is percent / (100 + percent), not percent /
// 100. For 990 cents at 14 % that is 990 * 14 / 114 = 121.58, rounded to 122. The 100.0 makes the
// division a floating-point one; with integers the fraction would be lost before rounding.
int VatOf(int price, int percent) {
    return static_cast<int>(std::lround(price * percent / (100.0 + percent)));
}

}  // namespace

// Products, Offer and TellOrder all get their products here, so a product looks the same in a
// store's list, in the offer and in an order.
std::optional<nlohmann::json> Catalogue::Product(int productId, bool finnish) const {
    for (const ProductSpec& spec : kProducts) {
        if (spec.id != productId) {
            continue;
        }
        // Null for products 401 and 402, whose storeId is the offer's; the service and store name
        // below then fall back to Kahvila Kuura.
        const StoreSpec* store = FindStore(spec.storeId);
        // A plain product keeps "productContents" as null instead of leaving it out, because
        // CopyTexts reads that key with at(), which throws when it is missing.
        nlohmann::json contents = nullptr;
        if (spec.contents[0].english != nullptr) {
            contents = nlohmann::json::array();
            for (const Row& row : spec.contents) {
                // Each part's VAT is rounded on its own, so the parts need not add up to the set's
                // VAT. For the breakfast set they do: 43 + 54 = 97.
                contents.push_back({{"name", finnish ? row.finnish : row.english},
                                    {"price", row.price},
                                    {"vatAmount", VatOf(row.price, spec.vatPercent)}});
            }
        }
        // CopyTexts also reads "name", "description", "details" and "storeName" with at(), and
        // TellOrder reads three of these for pickup orders. Renaming one here would make the
        // telling of orders throw.
        nlohmann::json product = {
            {"serviceId", store ? store->serviceId : "svc-kahvila-kuura"},
            {"storeId", spec.storeId},
            {"storeName", store ? Pick(finnish, store->name, store->finnishName) : "Kahvila Kuura"},
            {"productId", spec.id},
            {"name", finnish ? spec.finnish : spec.english},
            {"description", finnish ? spec.aboutFinnish : spec.aboutEnglish},
            {"details", Details(store, finnish)},
            {"image", Picture(spec.picture)},
            {"price", spec.price},
            {"vatAmount", VatOf(spec.price, spec.vatPercent)},
            {"vatPercent", spec.vatPercent},
            {"productContents", contents},
        };
        if (spec.discountPercent > 0) {
            // The original price is worked back from the reduced one in integers, so a fraction of
            // a cent is dropped: 1290 at 15 % gives 129000 / 85 = 1517. For product 402 it is
            // exact, 44000 / 80 = 550, the price of the same latte in the café. Multiplying before
            // dividing keeps the precision.
            product["discountDetails"] = {
                {"discountId", 9000 + spec.id},
                {"discountText", "-" + std::to_string(spec.discountPercent) + " %"},
                {"originalPrice", spec.price * 100 / (100 - spec.discountPercent)},
                {"discountStartTime", nullptr},
                {"discountEndTime", nullptr},
            };
        }
        return product;
    }
    return std::nullopt;
}

// Uses the same test as Store, so an id of another kind gives nothing here too. A store without
// products would give an empty array, which callers can tell from an unknown store.
std::optional<nlohmann::json> Catalogue::Products(StoreKind kind, const std::string& storeId, bool finnish) const {
    const StoreSpec* store = FindStore(storeId);
    if (!store || store->kind != kind) {
        return std::nullopt;
    }
    nlohmann::json list = nlohmann::json::array();
    for (const ProductSpec& spec : kProducts) {
        if (storeId == spec.storeId) {
            // The id comes from the table Product searches, so the optional holds a value.
            list.push_back(*Product(spec.id, finnish));
        }
    }
    return list;
}

// Only one offer exists, and its id is compared directly instead of being looked up in a table.
std::optional<nlohmann::json> Catalogue::Offer(const std::string& id, bool finnish) const {
    if (id != "offer-morning-coffee") {
        return std::nullopt;
    }
    nlohmann::json lines = nlohmann::json::array();
    // Both ids must stay in kProducts, because the result of Product is dereferenced without a
    // test.
    for (const int productId : {401, 402}) {
        lines.push_back({{"quantity", 1}, {"product", *Product(productId, finnish)}});
    }
    // The 20 % in the texts is written out, not taken from the products, so a change to
    // discountPercent of 401 or 402 has to be repeated here in both languages and in
    // "voucherDiscountText".
    return nlohmann::json{
        {"id", id},
        {"title", Pick(finnish, "Morning coffee for less", "Aamukahvi edullisemmin")},
        {"notificationTitle", Pick(finnish, "Coffee before your flight?", "Kahvit ennen lentoa?")},
        {"notificationText", Pick(finnish, "20 % off coffee and a bun at Kahvila Kuura for the next hour.",
                                  "Kahvila Kuurasta kahvi ja pulla 20 % edullisemmin seuraavan tunnin ajan.")},
        {"products", lines},
        {"expiryTime", 3600},
        {"displayTime", 10},
        {"serviceId", "svc-kahvila-kuura"},
        {"serviceImageUrl", Picture("store-togo-kahvila-kuura")},
        {"voucherDiscountText", "-20 %"},
    };
}

}  // namespace varnholm::sandbox
