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
                  font: 600 16px Inter, sans-serif; min-height: 44px; text-decoration: none; display: inline-block; }
button.secondary { background: #fff; color: #0074f2; border: 1px solid #0074f2; }
label { display: block; margin: 12px 0 4px; font-size: 14px; }
input { width: 100%; box-sizing: border-box; padding: 10px; font: 16px Inter, sans-serif; border: 1px solid #9aa7b5;
        border-radius: 8px; min-height: 44px; }
.error { background: #fdecea; color: #8a1c12; padding: 12px; border-radius: 8px; }
.muted { color: #4d5f73; font-size: 14px; }
)";

/// The query that keeps a linked page in Finnish; English pages need none.
std::string LanguageQuery(bool fi) {
    return fi ? "?lang=fi" : "";
}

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
    // A small drawn plan with service markers, the traveller's dot, a tracking switch and a back
    // control. The app calls the four _app_ functions; the page answers through "map" addresses,
    // one at a time so that no message overtakes another.
    const std::string plan =
        "<svg id=\"plan\" viewBox=\"0 0 340 220\" width=\"100%\" role=\"img\" aria-label=\"" +
        Pick(fi, "Terminal map", "Terminaalikartta") +
        "\"><rect x=\"10\" y=\"60\" width=\"150\" height=\"90\" rx=\"10\" fill=\"#dbe6f3\"/>"
        "<rect x=\"180\" y=\"40\" width=\"150\" height=\"130\" rx=\"10\" fill=\"#dbe6f3\"/>"
        "<rect x=\"150\" y=\"95\" width=\"40\" height=\"20\" fill=\"#c3d4e8\"/>"
        "<text x=\"20\" y=\"78\" font-size=\"11\" fill=\"#4d5f73\">T1</text>"
        "<text x=\"190\" y=\"58\" font-size=\"11\" fill=\"#4d5f73\">T2</text>"
        "<circle class=\"marker\" data-id=\"svc-information-desk\" data-name=\"" +
        Pick(fi, "Information Desk", "Neuvonta") +
        "\" cx=\"60\" cy=\"100\" r=\"8\" fill=\"#0074f2\"/>"
        "<circle class=\"marker\" data-id=\"svc-pharmacy\" data-name=\"" +
        Pick(fi, "Airport Pharmacy", "Lentoaseman apteekki") +
        "\" cx=\"110\" cy=\"125\" r=\"8\" fill=\"#0074f2\"/>"
        "<circle class=\"marker\" data-id=\"lounge-varnholm\" data-name=\"Varnholm Lounge\" cx=\"250\" cy=\"90\" "
        "r=\"8\" fill=\"#0074f2\"/>"
        "<circle class=\"marker\" data-id=\"svc-sushi-tori\" data-name=\"Sushi Tori\" cx=\"280\" cy=\"140\" r=\"8\" "
        "fill=\"#0074f2\"/>"
        "<circle id=\"me\" cx=\"0\" cy=\"0\" r=\"7\" fill=\"#ff7a1a\" stroke=\"#ffffff\" stroke-width=\"3\" "
        "visibility=\"hidden\"/></svg>";
    const std::string script = R"(<script>
var queue = [], sending = false, selected = null;
function send(name) { queue.push(name); if (!sending) next(); }
function next() {
  if (!queue.length) { sending = false; return; }
  sending = true; window.location.href = 'map://' + queue.shift(); setTimeout(next, 120);
}
function select(id) {
  selected = null;
  document.querySelectorAll('.marker').forEach(function (m) {
    var on = m.getAttribute('data-id') === id;
    m.setAttribute('fill', on ? '#ff7a1a' : '#0074f2'); m.setAttribute('r', on ? 11 : 8);
    if (on) selected = m;
  });
  document.getElementById('selected').textContent = selected ? selected.getAttribute('data-name') : '';
}
function back() { if (selected) { select(null); } else { send('go-back'); } }
function _app_back() { back(); }
function _app_selectMarker(id) { select(id); }
function _app_positionError(denied) {
  document.getElementById('me').setAttribute('visibility', 'hidden');
  document.getElementById('position').textContent = denied ? DENIED : UNKNOWN;
}
function _app_updatePosition(lon, lat, heading, accuracy) {
  var x = 170 + (lon - 21.76) * 70000, y = 105 - (lat - 63.05) * 110000;
  var me = document.getElementById('me');
  me.setAttribute('cx', Math.max(12, Math.min(328, x))); me.setAttribute('cy', Math.max(12, Math.min(208, y)));
  me.setAttribute('visibility', 'visible');
  document.getElementById('position').textContent = lat.toFixed(5) + ', ' + lon.toFixed(5) + ' (' + heading + '°, ' +
      Math.round(accuracy) + ' m)';
}
document.getElementById('tracking').addEventListener('change', function (e) {
  send(e.target.checked ? 'start-position-tracking' : 'stop-position-tracking');
  if (!e.target.checked) { document.getElementById('me').setAttribute('visibility', 'hidden'); }
});
document.getElementById('back').addEventListener('click', back);
window.addEventListener('load', function () { send('map-loaded'); });
</script>)";
    const std::string texts = std::string("<script>var DENIED = \"") +
                              Pick(fi, "Location is not allowed.", "Sijainti ei ole sallittu.") + "\", UNKNOWN = \"" +
                              Pick(fi, "Position not available yet.", "Sijainti ei ole vielä saatavilla.") +
                              "\";</script>";
    return Page(Pick(fi, "Airport map", "Lentoaseman kartta"),
                "<p><button id=\"back\" class=\"secondary\">" + Pick(fi, "Back", "Takaisin") +
                    "</button></p><div class=\"card\">" + plan +
                    "<p id=\"selected\"></p><label><input id=\"tracking\" "
                    "type=\"checkbox\" style=\"width:auto;min-height:0\"> " +
                    Pick(fi, "Show my position", "Näytä sijaintini") +
                    "</label><p id=\"position\" class=\"muted\"></p><p class=\"muted\">" +
                    Pick(fi, "Terminal 1 on the left, Terminal 2 on the right.",
                         "Terminaali 1 vasemmalla, terminaali 2 oikealla.") +
                    "</p></div>" + texts + script,
                fi);
}

std::string WebPages::Newsroom(bool fi, const std::string& base) {
    return Page(Pick(fi, "Newsroom", "Uutishuone"),
                "<div class=\"card\"><h2><a href=\"" + Escape(base) + "article/winter-schedule" + LanguageQuery(fi) +
                    "\">" +
                    Pick(fi, "Winter schedule brings three new routes", "Talviaikatauluun kolme uutta reittiä") +
                    "</a></h2><p class=\"muted\">" +
                    Pick(fi, "Direct flights to Tromsø, Salzburg and Tenerife from November.",
                         "Suorat lennot Tromssaan, Salzburgiin ja Teneriffalle marraskuusta alkaen.") +
                    "</p></div><div class=\"card\"><h2><a href=\"" + Escape(base) + "article/road-works-airport-road" +
                    LanguageQuery(fi) + "\">" +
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

std::string WebPages::Traffic(bool fi, const std::string& base) {
    return Page(
        Pick(fi, "Traffic news", "Liikennetiedotteet"),
        "<div class=\"card\"><h2><a href=\"" + Escape(base) + "article/road-works-airport-road" + LanguageQuery(fi) +
            "\">" + Pick(fi, "Road works on the airport road", "Tietöitä lentoasemantiellä") + "</a></h2><p>" +
            Pick(fi, "Allow ten extra minutes when driving to Terminal 2.",
                 "Varaa kymmenen minuuttia lisäaikaa ajaessasi terminaaliin 2.") +
            "</p></div><div class=\"card\"><h2><a href=\"" + Escape(base) + "article/storm-warning" +
            LanguageQuery(fi) + "\">" +
            Pick(fi, "Storm warning: expect delays this evening", "Myrskyvaroitus: iltaan odotettavissa viivästyksiä") +
            "</a></h2></div>",
        fi);
}

std::optional<std::string> WebPages::TrafficArticle(bool fi, const std::string& slug) {
    std::string title;
    std::string text;
    if (slug == "road-works-airport-road") {
        title = Pick(fi, "Road works on the airport road", "Tietöitä lentoasemantiellä");
        text = Pick(fi,
                    "The left lane of the airport road is closed between the roundabout and Terminal 2 until the end "
                    "of the month. Buses run as usual.",
                    "Lentoasemantien vasen kaista on suljettu liikenneympyrän ja terminaalin 2 välillä kuun loppuun "
                    "asti. Bussit kulkevat normaalisti.");
    } else if (slug == "storm-warning") {
        title =
            Pick(fi, "Storm warning: expect delays this evening", "Myrskyvaroitus: iltaan odotettavissa viivästyksiä");
        text = Pick(fi, "Strong winds may delay departures after 18:00. Check your flight before you leave home.",
                    "Kova tuuli voi viivästyttää lähtöjä klo 18 jälkeen. Tarkista lentosi ennen kuin lähdet kotoa.");
    } else {
        return std::nullopt;
    }
    return Page(Pick(fi, "Traffic news", "Liikennetiedotteet"),
                "<div class=\"card\"><h2>" + title + "</h2><p>" + text +
                    "</p><p><a href=\"https://www.varnholm.example/" + (fi ? "fi" : "en") + "/traffic\">" +
                    Pick(fi, "More on the airport's site", "Lisää lentoaseman sivuilla") + "</a></p></div>",
                fi);
}

std::string WebPages::Lounges(bool fi, bool signedIn) {
    return Page(Pick(fi, "Lounges", "Lounget"),
                std::string(signedIn ? "<p class=\"muted\">" + Pick(fi, "Signed in.", "Kirjautunut.") + "</p>" : "") +
                    "<div class=\"card\"><h2>Varnholm Lounge</h2><p>" +
                    Pick(fi, "Breakfast buffet, showers and a view over the runway. Terminal 1, floor 3.",
                         "Aamiaisbuffet, suihkut ja näkymä kiitotielle. Terminaali 1, kerros 3.") +
                    "</p></div><div class=\"card\"><h2>" + Pick(fi, "Northern Lights Lounge", "Revontuli Lounge") +
                    "</h2><p>" +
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
