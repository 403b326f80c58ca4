#pragma once

#include <optional>
#include <string>

namespace varnholm::sandbox {

/// The operator's web pages as the sandbox serves them: plain, self-contained HTML in the app's
/// look, in English or Finnish.
class WebPages {
public:
    /// A whole page around `body` (already escaped HTML).
    static std::string Page(const std::string& title, const std::string& body, bool finnish);
    /// Text made safe to place in HTML.
    static std::string Escape(const std::string& text);

    static std::string Site(bool finnish);
    static std::string Map(bool finnish);
    static std::string Newsroom(bool finnish, const std::string& base);
    static std::string Article(bool finnish, const std::string& slug);
    /// The traffic list, whose posts link to their articles under `base` ("…/web/traffic/").
    static std::string Traffic(bool finnish, const std::string& base);
    /// A traffic article; an unknown slug gives none.
    static std::optional<std::string> TrafficArticle(bool finnish, const std::string& slug);
    static std::string Lounges(bool finnish, bool signedIn);
    static std::string Parking(bool finnish, bool signedIn);
    /// The hosted card form; `error` is shown above the fields when not empty.
    static std::string CardForm(bool finnish, const std::string& action, const std::string& error);
    /// The page that ends the card form by handing its outcome to the app.
    static std::string CardFormDone(bool finnish, const std::string& status);
};

}  // namespace varnholm::sandbox
