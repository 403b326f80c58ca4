#pragma once

#include "platform/rx/Observable.h"
#include "services/pictures/VeskModels.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace varnholm {

class HTTPUtils;

/// A client of the maker's second backend, with its one operation: the localisation data.
class VeskAPI {
public:
    /// `baseUrl` is a setting; `languageCode` gives the loaded language's code.
    VeskAPI(std::shared_ptr<HTTPUtils> http, QString baseUrl, std::function<QString()> languageCode);

    /// "{base}/{endpoint}?lang={code}", "en" when no language is loaded.
    QString GetAPIEndpointURL(const QString& endpoint) const;
    /// Sent without headers, with the app's own certificate verification.
    rx::Observable<std::vector<std::shared_ptr<VeskLocalizationData>>> GetLocalizationData() const;

private:
    std::shared_ptr<HTTPUtils> http_;
    QString baseUrl_;
    std::function<QString()> languageCode_;
};

}  // namespace varnholm
