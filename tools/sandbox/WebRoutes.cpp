#include "tools/sandbox/Authority.h"
#include "tools/sandbox/Backend.h"
#include "tools/sandbox/Json.h"
#include "tools/sandbox/Pictures.h"
#include "tools/sandbox/Router.h"
#include "tools/sandbox/Routes.h"
#include "tools/sandbox/WebPages.h"

#include <QDate>
#include <QUrlQuery>

#include <memory>

namespace varnholm::sandbox {
namespace {

Reply Html(std::string page) {
    return Reply{200, std::move(page), "text/html; charset=utf-8", {}};
}

bool LuhnValid(const std::string& digits) {
    int sum = 0;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        int digit = digits[digits.size() - 1 - i] - '0';
        if (i % 2 == 1) {
            digit *= 2;
            digit -= digit > 9 ? 9 : 0;
        }
        sum += digit;
    }
    return !digits.empty() && sum % 10 == 0;
}

nlohmann::json Geo(const std::string& kind, double x, double y, const std::string& name) {
    return {{"type", "Feature"},
            {"properties", {{"kind", kind}, {"name", name}}},
            {"geometry", {{"type", "Point"}, {"coordinates", {21.76 + x * 0.001, 63.05 + y * 0.001}}}}};
}

// The card form's answer to a submitted form: a new card, a refusal or the way back.
Reply SubmitCard(Backend& backend, Call& call, const std::string& session, bool fi) {
    // A browser's form body writes a blank as "+", which the query reader would keep as it stands.
    const QUrlQuery form(QString::fromStdString(call.body).replace(QLatin1Char('+'), QLatin1Char(' ')));
    const std::string action = form.queryItemValue("action", QUrl::FullyDecoded).toStdString();
    if (action == "cancel") {
        backend.wallet.CloseSession(session);
        return Html(WebPages::CardFormDone(fi, "cancel"));
    }
    std::string number;
    for (const QChar c : form.queryItemValue("number", QUrl::FullyDecoded)) {
        if (c.isDigit()) {
            number += static_cast<char>(c.toLatin1());
        }
    }
    const QString expiry = form.queryItemValue("expiry", QUrl::FullyDecoded).trimmed();
    const std::string action_url = "/gateway/card-form/" + session + "?lang=" + (fi ? "fi" : "en");
    const auto again = [&](const char* english, const char* finnish) {
        return Html(WebPages::CardForm(fi, action_url, Pick(fi, english, finnish)));
    };
    if (number.size() < 13 || number.size() > 19 || !LuhnValid(number)) {
        return again("Check the card number.", "Tarkista kortin numero.");
    }
    if (number[0] != '4' && number[0] != '5') {
        return again("Only Visa and Mastercard are accepted.", "Vain Visa ja Mastercard kelpaavat.");
    }
    const QDate expires = QDate::fromString("01/" + expiry, "dd/MM/yy").addYears(100);
    if (!expires.isValid() || expires.addMonths(1) <= call.now.date()) {
        return again("Check the expiry date.", "Tarkista voimassaoloaika.");
    }
    const std::optional<int> owner = backend.wallet.CloseSession(session);
    if (!owner) {
        return Html(WebPages::CardFormDone(fi, "fail"));
    }
    if (number == "4000000000000002") {
        return Html(WebPages::CardFormDone(fi, "fail"));
    }
    Card card;
    card.pan = number.substr(0, 6) + std::string(number.size() - 10, '*') + number.substr(number.size() - 4);
    card.name = form.queryItemValue("name", QUrl::FullyDecoded).trimmed().toStdString();
    card.type = number[0] == '4' ? "Visa" : "MasterCard";
    card.expireYear = std::to_string(expires.year());
    card.expireMonth = QString::number(expires.month()).rightJustified(2, '0').toStdString();
    if (card.name.empty()) {
        card.name = card.type;
    }
    backend.wallet.Add(*owner, std::move(card));
    return Html(WebPages::CardFormDone(fi, "success"));
}

}  // namespace

// What the plain port serves to browsers and to the certificate verifier, and the pictures and map
// files that the backend's data points at.
void AddWebRoutes(Router& router, Backend& backend) {
    // Browsers ask for the site's icon on every page; the sandbox has none.
    router.Add(Port::Plain, "GET", "favicon.ico", HeaderRule::Open, BodyRule::Empty,
               [](Call&) { return Reply::Empty(204); });
    // Fetched with a plain GET and no headers; its signature is the authority's.
    router.Add(Port::Plain, "GET", "crl/{file}", HeaderRule::Open, BodyRule::Empty, [&backend](Call& call) {
        const std::string file = call.captures["file"];
        const bool der = file.size() > 4 && file.compare(file.size() - 4, 4, ".crl") == 0;
        const auto list =
            der ? backend.authority.RevocationListDer(file.substr(0, file.size() - 4), call.now) : std::nullopt;
        if (!list) {
            return call.Reject(404, "no revocation list is named " + file);
        }
        return Reply::Bytes(list->toStdString(), "application/pkix-crl");
    });

    auto pictures = std::make_shared<Pictures>();
    for (const Port port : {Port::Secure, Port::Plain}) {
        router.Add(port, "GET", "pictures/{name}", HeaderRule::Open, BodyRule::Empty, [pictures](Call& call) {
            std::string name = call.captures["name"];
            const bool png = name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0;
            auto picture = png ? pictures->Png(name.substr(0, name.size() - 4)) : std::nullopt;
            if (!picture) {
                return call.Reject(404, "no picture is named " + name);
            }
            return Reply::Bytes(picture->toStdString(), "image/png");
        });
    }

    // The map's data: the icon sheet is read with no headers, the rest by the web map itself.
    router.Add(Port::Secure, "GET", "map/sprites/icons.json", HeaderRule::None, BodyRule::Empty,
               [](Call&) { return Reply::Json(Pictures::SpriteSheetMap()); });
    router.Add(Port::Secure, "GET", "map/sprites/icons.png", HeaderRule::Open, BodyRule::Empty,
               [pictures](Call&) { return Reply::Bytes(pictures->SpriteSheetPng().toStdString(), "image/png"); });
    router.Add(Port::Secure, "GET", "map/basemap.json", HeaderRule::Open, BodyRule::Empty, [](Call&) {
        return Reply::Json({{"version", 8}, {"name", "Varnholm Airport"}, {"center", {21.76, 63.05}}, {"zoom", 16}});
    });
    for (const int floor : {1, 2}) {
        router.Add(Port::Secure, "GET", "map/spaces-floor-" + std::to_string(floor) + ".json", HeaderRule::Open,
                   BodyRule::Empty, [floor](Call&) {
                       return Reply::Json(
                           {{"type", "FeatureCollection"},
                            {"features",
                             {Geo("gate-area", floor, 1, "Gates"), Geo("security", floor + 0.5, 0.5, "Security")}}});
                   });
    }
    router.Add(Port::Secure, "GET", "map/points.json", HeaderRule::Open, BodyRule::Empty, [](Call&) {
        return Reply::Json({{"type", "FeatureCollection"},
                            {"features",
                             {Geo("cafe", 0.4, 0.2, "Kahvila Kuura"), Geo("lounge", 1.2, 0.8, "Varnholm Lounge"),
                              Geo("parking", -0.5, -0.4, "P1")}}});
    });

    const auto finnish = [](const Call& call) {
        return call.Query("lang").value_or("") == "fi" || call.Query("language").value_or("") == "fi" ||
               call.path.find("/fi/") != std::string::npos;
    };
    const auto page = [&router, finnish](const std::string& path, std::function<std::string(bool, Call&)> make) {
        router.Add(Port::Plain, "GET", path, HeaderRule::Open, BodyRule::Empty,
                   [finnish, make](Call& call) { return Html(make(finnish(call), call)); });
    };
    page("web/site/", [](bool fi, Call&) { return WebPages::Site(fi); });
    page("web/map/", [](bool fi, Call&) { return WebPages::Map(fi); });
    page("web/newsroom/",
         [&backend](bool fi, Call&) { return WebPages::Newsroom(fi, backend.plainBase + "web/newsroom/"); });
    page("web/newsroom/article/{slug}",
         [](bool fi, Call& call) { return WebPages::Article(fi, call.captures["slug"]); });
    page("web/traffic/",
         [&backend](bool fi, Call&) { return WebPages::Traffic(fi, backend.plainBase + "web/traffic/"); });
    router.Add(
        Port::Plain, "GET", "web/traffic/article/{slug}", HeaderRule::Open, BodyRule::Empty, [finnish](Call& call) {
            const auto article = WebPages::TrafficArticle(finnish(call), call.captures["slug"]);
            return article ? Html(*article) : call.Reject(404, "no traffic article is named " + call.captures["slug"]);
        });
    const auto signedIn = [&backend](Call& call) {
        const auto token = call.Query("token");
        return token && backend.accounts.SpendOneTimeToken(*token, call.now).has_value();
    };
    for (const char* language : {"en", "fi"}) {
        page(std::string("web/lounges/") + language + "/",
             [signedIn](bool fi, Call& call) { return WebPages::Lounges(fi, signedIn(call)); });
        page(std::string("web/parking/") + language + "/",
             [signedIn](bool fi, Call& call) { return WebPages::Parking(fi, signedIn(call)); });
    }
    page("web/parking/pay/", [](bool fi, Call&) { return WebPages::Parking(fi, false); });
    page("web/parking/pay/account/", [](bool fi, Call&) { return WebPages::Parking(fi, true); });

    router.Add(Port::Plain, "GET", "gateway/card-form/{session}", HeaderRule::Open, BodyRule::Empty,
               [&backend, finnish](Call& call) {
                   const std::string session = call.captures["session"];
                   if (!backend.wallet.SessionOwner(session)) {
                       return Reply{404,
                                    WebPages::Page("404", "<p class=\"error\">This card form has expired.</p>", false),
                                    "text/html; charset=utf-8",
                                    {}};
                   }
                   const bool fi = finnish(call);
                   return Html(WebPages::CardForm(fi, "/" + call.path + "?lang=" + (fi ? "fi" : "en"), ""));
               });
    router.Add(
        Port::Plain, "POST", "gateway/card-form/{session}", HeaderRule::Open, BodyRule::Any,
        [&backend, finnish](Call& call) { return SubmitCard(backend, call, call.captures["session"], finnish(call)); });
}

}  // namespace varnholm::sandbox
