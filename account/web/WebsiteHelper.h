#pragma once

#include "account/common/AccountContext.h"

#include <QString>

namespace varnholm {

/// Opens the operator's web pages in the external browser so that a logged-in traveller arrives
/// signed in, by a one-time token under the query parameter that the website settings name.
class WebsiteHelper {
public:
    /// With the running app's account context; without one nothing opens.
    static void OpenUrlAsSignedIn(const QString& url, const QString& tokenParameter);
    /// Logged out, or when no usable token arrives, the page opens unchanged. The browser opens
    /// when the token's reply arrives, even if the screen that asked has gone.
    static void OpenUrlAsSignedIn(AccountContext& context, const QString& url, const QString& tokenParameter);

    /// The address with "parameter=token" appended to its query (after "&" when it has one); both
    /// are percent-encoded, and a fragment stays last.
    static QString AddTokenParameter(const QString& url, const QString& tokenParameter, const QString& token);
};

}  // namespace varnholm
