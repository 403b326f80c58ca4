/*
 * Opens a web page in the external browser, adding a one-time token to its address when a login
 * exists. The login's access data is fetched first, then exchanged for the token at the backend.
 * Each way this can end leads to Open: with the token added, or with the address unchanged.
 */
#include "account/web/WebsiteHelper.h"

#include "platform/rx/FlatMap.h"

#include <QUrl>

namespace varnholm {

namespace {

// Does nothing when the context has no function for opening addresses.
void Open(const AccountContext& context, const QString& url) {
    if (context.openExternal) {
        context.openExternal(QUrl(url));
    }
}

// Percent-encoding leaves only ASCII characters, so the conversion from Latin-1 loses nothing.
QString Encoded(const QString& text) {
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

}  // namespace

void WebsiteHelper::OpenUrlAsSignedIn(const QString& url, const QString& tokenParameter) {
    if (const auto context = RunningAccountContext()) {
        OpenUrlAsSignedIn(*context, url, tokenParameter);
    }
}

void WebsiteHelper::OpenUrlAsSignedIn(AccountContext& context, const QString& url, const QString& tokenParameter) {
    if (!context.session.IsLoggedIn()) {
        Open(context, url);
        return;
    }
    auto token =
        context.session.GetUserAccessData() | rx::FlatMap([&context](const std::shared_ptr<UserAccessData>& access) {
            return context.backend.GetOneTimePasswordToken(access->accessToken);
        });
    // Shared by the callbacks, which run after this function may have returned. It tells the last
    // one whether a reply or an error has already opened the page.
    const auto opened = std::make_shared<bool>(false);
    // The token is a secret: it goes into the address and nowhere else, never into a log.
    context.work.Run<std::shared_ptr<PasswordToken>>(
        token,
        [&context, url, tokenParameter, opened](const std::shared_ptr<PasswordToken>& reply) {
            *opened = true;
            // A token made only of spaces counts as none.
            if (!reply || reply->Token.trimmed().isEmpty()) {
                Open(context, url);
                return;
            }
            Open(context, AddTokenParameter(url, tokenParameter, reply->Token));
        },
        [&context, url, opened](rx::Error) {
            // No token (no valid login, no connection, a refusal): the plain page still helps.
            *opened = true;
            Open(context, url);
        },
        [&context, url, opened] {
            // Covers a request that ends with neither a token nor an error; without this the click
            // would have no effect.
            if (!*opened) {
                Open(context, url);
            }
        });
}

// With "page?a=1#top", parameter "t" and token "x+y" the result is "page?a=1&t=x%2By#top". The
// plus sign must be encoded, since a server may read it as a space.
QString WebsiteHelper::AddTokenParameter(const QString& url, const QString& tokenParameter, const QString& token) {
    // The fragment is cut off first, so that a question mark inside it is not taken for the start
    // of the query.
    const qsizetype hash = url.indexOf(QLatin1Char('#'));
    const QString fragment = hash < 0 ? QString() : url.mid(hash);
    const QString beforeFragment = hash < 0 ? url : url.left(hash);
    const qsizetype question = beforeFragment.indexOf(QLatin1Char('?'));
    const QString address = question < 0 ? beforeFragment : beforeFragment.left(question);
    const QString query = question < 0 ? QString() : beforeFragment.mid(question + 1);
    const QString parameter = Encoded(tokenParameter) + QLatin1Char('=') + Encoded(token);
    // An address ending in a bare "?" has an empty query and gets no "&": "page?" becomes
    // "page?t=x".
    const QString newQuery = query.isEmpty() ? parameter : query + QLatin1Char('&') + parameter;
    return address + QLatin1Char('?') + newQuery + fragment;
}

}  // namespace varnholm
