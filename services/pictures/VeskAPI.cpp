/*
 * Builds addresses for the second backend and requests its localisation data, and gives the search
 * terms of a service.
 */
#include "services/pictures/VeskAPI.h"

#include "services/backend/JsonReply.h"

namespace varnholm {

QStringList VeskService::GetSearchTerms() const {
    QStringList terms;
    // A null name adds no term, while an empty one that is not null adds one empty term. "Coffee
    // Bar" gives "Coffee" and "Bar".
    if (!name.isNull()) {
        terms = name.split(QLatin1Char(' '));
    }
    for (const QString& keyword : keywords) {
        terms << keyword;
    }
    return terms;
}

VeskAPI::VeskAPI(std::shared_ptr<HTTPUtils> http, QString baseUrl, std::function<QString()> languageCode)
    : http_(std::move(http)), baseUrl_(std::move(baseUrl)), languageCode_(std::move(languageCode)) {}

QString VeskAPI::GetAPIEndpointURL(const QString& endpoint) const {
    // Asked for at each call, so a language change shows in the next address. Both a missing
    // callback and an empty code lead to "en".
    QString code = languageCode_ ? languageCode_() : QString();
    if (code.isEmpty()) {
        code = QStringLiteral("en");
    }
    return QStringLiteral("%1/%2?lang=%3").arg(baseUrl_, endpoint, code);
}

rx::Observable<std::vector<std::shared_ptr<VeskLocalizationData>>> VeskAPI::GetLocalizationData() const {
    using List = std::vector<std::shared_ptr<VeskLocalizationData>>;
    return http_->GETRequestAsObservable<List>(
        GetAPIEndpointURL(QStringLiteral("airports/varnholm-dellum/localization-data")),
        HTTPUtils::RequestSecurityLevel::SSL_VALIDATION, JsonReply<List>());
}

}  // namespace varnholm
