#include "tools/sandbox/WebPages.h"

#include "tools/sandbox/Json.h"

namespace varnholm::sandbox {
namespace {

constexpr const char* kStyle = R"(
body { margin: 0; font-family: Inter, sans-serif; background: #f2f4f7; color: #0c2645; }
header { background: #0c2645; color: #fff; padding: 20px 16px; }
header h1 { margin: 0; font-size: 22px; font-weight: 600; }
main { padding: 16px; max-width: 720px; margin: 0 auto; }
.card { background: #fff; border-radius: 12px; padding: 16px; margin-bottom: 16px;
        box-shadow: 0 1px 3px rgba(12, 38, 69, 0.12); }
.card h2 { margin: 0 0 8px; font-size: 18px; }
a, button { color: #0074f2; }
button, .button { background: #0074f2; color: #fff; border: 0; border-radius: 8px; padding: 12px 20px;
                  font-size: 16px; min-height: 44px; text-decoration: none; display: inline-block; }
button.secondary { background: #fff; color: #0074f2; border: 1px solid #0074f2; }
label { display: block; margin: 12px 0 4px; font-size: 14px; }
input { width: 100%; box-sizing: border-box; padding: 10px; font-size: 16px; border: 1px solid #9aa7b5;
        border-radius: 8px; min-height: 44px; }
.error { background: #fdecea; color: #8a1c12; padding: 12px; border-radius: 8px; }
.muted { color: #4d5f73; font-size: 14px; }
)";

}  // namespace

std::string WebPages::Escape(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default: out += c;
        }
    }
    return out;
}

std::string WebPages::Page(const std::string& title, const std::string& body, bool finnish) {
    return std::string("<!DOCTYPE html>\n<html lang=\"") + (finnish ? "fi" : "en") +
           "\"><head><meta charset=\"utf-8\"><meta name=\"viewport\" content=\"width=device-width, "
           "initial-scale=1\"><link rel=\"icon\" href=\"data:,\"><title>" +
           Escape(title) + "</title><style>" + kStyle + "</style></head><body><header><h1>" + Escape(title) +
           "</h1></header><main>" + body + "</main></body></html>\n";
}

std::string WebPages::Site(bool fi) {
    return Page(Pick(fi, "Varnholm Airport", "Varnholmin lentoasema"),
                "<div class=\"card\"><h2>" + Pick(fi, "Welcome to Varnholm", "Tervetuloa Varnholmiin") + "</h2><p>" +
                    Pick(fi, "Flights, parking, lounges and shops at Varnholm Airport, all in one place.",
                         "Lennot, pysäköinti, lounget ja kaupat Varnholmin lentoasemalla samassa paikassa.") +
                    "</p></div><div class=\"card\"><h2>" + Pick(fi, "Getting here", "Saapuminen") + "</h2><p>" +
                    Pick(fi, "Buses 61 and 615 stop outside both terminals every ten minutes.",
                         "Bussit 61 ja 615 pysähtyvät molempien terminaalien edessä kymmenen minuutin välein.") +
                    "</p></div>",
                fi);
}

std::string WebPages::Map(bool fi) {
    const std::string plan =
        "<svg viewBox=\"0 0 340 220\" width=\"100%\" role=\"img\" aria-label=\"" +
        Pick(fi, "Terminal map", "Terminaalikartta") +
        "\"><rect x=\"10\" y=\"60\" width=\"150\" height=\"90\" rx=\"10\" fill=\"#dbe6f3\"/>"
        "<rect x=\"180\" y=\"40\" width=\"150\" height=\"130\" rx=\"10\" fill=\"#dbe6f3\"/>"
        "<rect x=\"150\" y=\"95\" width=\"40\" height=\"20\" fill=\"#c3d4e8\"/>"
        "<circle cx=\"60\" cy=\"100\" r=\"7\" fill=\"#0074f2\"/><circle cx=\"250\" cy=\"90\" r=\"7\" fill=\"#0074f2\"/>"
        "<circle cx=\"280\" cy=\"140\" r=\"7\" fill=\"#ff7a1a\"/></svg>";
    return Page(Pick(fi, "Airport map", "Lentoaseman kartta"),
                "<div class=\"card\">" + plan + "<p class=\"muted\">" +
                    Pick(fi, "Terminal 1 on the left, Terminal 2 on the right. Blue dots are security checkpoints.",
                         "Terminaali 1 vasemmalla, terminaali 2 oikealla. Siniset pisteet ovat turvatarkastuksia.") +
                    "</p></div>",
                fi);
}

std::string WebPages::Newsroom(bool fi, const std::string& base) {
    return Page(Pick(fi, "Newsroom", "Uutishuone"),
                "<div class=\"card\"><h2><a href=\"" + Escape(base) + "article/winter-schedule\">" +
                    Pick(fi, "Winter schedule brings three new routes", "Talviaikatauluun kolme uutta reittiä") +
                    "</a></h2><p class=\"muted\">" +
                    Pick(fi, "Direct flights to Tromsø, Salzburg and Tenerife from November.",
                         "Suorat lennot Tromssaan, Salzburgiin ja Teneriffalle marraskuusta alkaen.") +
                    "</p></div><div class=\"card\"><h2><a href=\"" + Escape(base) +
                    "article/road-works-airport-road\">" +
                    Pick(fi, "Road works on the airport road", "Tietöitä lentoasemantiellä") + "</a></h2></div>",
                fi);
}

std::string WebPages::Article(bool fi, const std::string& slug) {
    return Page(
        Pick(fi, "Newsroom", "Uutishuone"),
        "<div class=\"card\"><h2>" + Escape(slug) + "</h2><p>" +
            Pick(fi, "Read the whole story on the airport's newsroom.", "Lue koko juttu lentoaseman uutishuoneesta.") +
            "</p></div>",
        fi);
}

std::string WebPages::Traffic(bool fi) {
    return Page(Pick(fi, "Traffic news", "Liikennetiedotteet"),
                "<div class=\"card\"><h2>" + Pick(fi, "Road works on the airport road", "Tietöitä lentoasemantiellä") +
                    "</h2><p>" +
                    Pick(fi, "Allow ten extra minutes when driving to Terminal 2.",
                         "Varaa kymmenen minuuttia lisäaikaa ajaessasi terminaaliin 2.") +
                    "</p></div>",
                fi);
}

std::string WebPages::Lounges(bool fi, bool signedIn) {
    return Page(Pick(fi, "Lounges", "Lounget"),
                std::string(signedIn ? "<p class=\"muted\">" + Pick(fi, "Signed in.", "Kirjautunut.") + "</p>" : "") +
                    "<div class=\"card\"><h2>Varnholm Lounge</h2><p>" +
                    Pick(fi, "Breakfast buffet, showers and a view over the runway. Terminal 1, floor 3.",
                         "Aamiaisbuffet, suihkut ja näkymä kiitotielle. Terminaali 1, kerros 3.") +
                    "</p></div><div class=\"card\"><h2>Northern Lights Lounge</h2><p>" +
                    Pick(fi, "Sauna and hot meals beyond passport control. Terminal 2, floor 3.",
                         "Sauna ja lämmin ruoka passintarkastuksen jälkeen. Terminaali 2, kerros 3.") +
                    "</p></div>",
                fi);
}

std::string WebPages::Parking(bool fi, bool signedIn) {
    return Page(Pick(fi, "Parking", "Pysäköinti"),
                std::string(signedIn ? "<p class=\"muted\">" + Pick(fi, "Signed in.", "Kirjautunut.") + "</p>" : "") +
                    "<div class=\"card\"><h2>" + Pick(fi, "Book your parking", "Varaa pysäköinti") + "</h2><p>" +
                    Pick(fi, "P1 and P2 are next to the terminals; P3 and P4 are long-stay areas with a free bus.",
                         "P1 ja P2 ovat terminaalien vieressä; P3 ja P4 ovat pitkäaikaisalueita, joilta kulkee "
                         "maksuton bussi.") +
                    "</p><a class=\"button\" href=\"pay/\">" + Pick(fi, "Book now", "Varaa nyt") + "</a></div>",
                fi);
}

std::string WebPages::CardForm(bool fi, const std::string& action, const std::string& error) {
    std::string body;
    if (!error.empty()) {
        body += "<p class=\"error\">" + Escape(error) + "</p>";
    }
    body += "<form class=\"card\" method=\"post\" action=\"" + Escape(action) + "\">";
    body += "<label for=\"number\">" + Pick(fi, "Card number", "Kortin numero") +
            "</label><input id=\"number\" name=\"number\" inputmode=\"numeric\" autocomplete=\"cc-number\">";
    body += "<label for=\"expiry\">" + Pick(fi, "Expiry (MM/YY)", "Voimassa (KK/VV)") +
            "</label><input id=\"expiry\" name=\"expiry\" autocomplete=\"cc-exp\">";
    body += "<label for=\"cvc\">CVC</label><input id=\"cvc\" name=\"cvc\" inputmode=\"numeric\">";
    body += "<label for=\"name\">" + Pick(fi, "Name for the card", "Kortin nimi") +
            "</label><input id=\"name\" name=\"name\">";
    body += "<p><button type=\"submit\" name=\"action\" value=\"add\">" + Pick(fi, "Save card", "Tallenna kortti") +
            "</button> <button class=\"secondary\" type=\"submit\" name=\"action\" value=\"cancel\">" +
            Pick(fi, "Cancel", "Peruuta") + "</button></p>";
    body += "<p class=\"muted\">" +
            Pick(fi, "Test cards: 4242 4242 4242 4242 is accepted, 4000 0000 0000 0002 is declined.",
                 "Testikortit: 4242 4242 4242 4242 hyväksytään, 4000 0000 0000 0002 hylätään.") +
            "</p></form>";
    return Page(Pick(fi, "Add a payment card", "Lisää maksukortti"), body, fi);
}

std::string WebPages::CardFormDone(bool fi, const std::string& status) {
    const std::string target = "varnholm://addcardresponse?status=" + status;
    return Page(Pick(fi, "Add a payment card", "Lisää maksukortti"),
                "<p class=\"muted\">" + Pick(fi, "Returning to the app...", "Palataan sovellukseen...") +
                    "</p><script>window.location.href = \"" + target + "\";</script>",
                fi);
}

}  // namespace varnholm::sandbox
