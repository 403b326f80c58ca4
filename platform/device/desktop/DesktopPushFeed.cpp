/*
 * Long-polls an HTTP queue and plays its answers into DesktopPush. Start requests a device token,
 * and once that succeeds Poll keeps renewing itself: each answer leads to the next request, with
 * the current one held in running_. A failed request goes through RetryLater, which repeats the
 * same step after kRetryPause. Timer and request callbacks use this object, so the destructor
 * stops both.
 */
#include "platform/device/desktop/DesktopPushFeed.h"

#include "platform/device/desktop/DesktopPush.h"
#include "platform/rx/Guarded.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QUrlQuery>

namespace varnholm::device {
namespace {

Q_LOGGING_CATEGORY(lcPushFeed, "varnholm.push.feed")

// A queue that is down or restarting is asked again after this pause.
constexpr std::chrono::seconds kRetryPause{5};

PushNotification NotificationFrom(const QJsonObject& json) {
    PushNotification notification;
    notification.id = json.value("id").toString();
    notification.title = json.value("title").toString();
    notification.text = json.value("text").toString();
    // A missing or non-numeric badge gives -1, the struct's own default, which keeps it distinct
    // from a badge of 0.
    notification.badgeNumber = json.value("badge").toInt(-1);
    const QJsonObject data = json.value("data").toObject();
    for (auto entry = data.begin(); entry != data.end(); ++entry) {
        // Only text carries over: a number or nested object keeps its key but gets an empty
        // string.
        notification.userData.insert(entry.key(), entry.value().toString());
    }
    return notification;
}

}  // namespace

DesktopPushFeed::DesktopPushFeed(DesktopPush& push, QUrl queue, std::chrono::milliseconds wait)
    : push_(push), queue_(std::move(queue)), wait_(wait) {
    retry_.setSingleShot(true);
}

DesktopPushFeed::~DesktopPushFeed() {
    retry_.stop();
    if (running_) {
        // Delivery is switched off before the abort, so that the abort's outcome does not reach a
        // feed that is being destroyed.
        running_->StopDelivery();
        running_->Abort();
    }
}

void DesktopPushFeed::Start() {
    // A second Start would otherwise begin another polling loop beside the first.
    if (started_ || !queue_.isValid()) {
        return;
    }
    started_ = true;
    client_ = std::make_unique<net::HttpClient>();
    RequestToken();
}

void DesktopPushFeed::RetryLater(void (DesktopPushFeed::*step)()) {
    // Drops the previous retry's handler. Without this, one timeout would run every step connected
    // so far, such as RequestToken and Poll together.
    retry_.disconnect();
    QObject::connect(&retry_, &QTimer::timeout,
                     [this, step] { rx::Guarded("Push retry", [this, step] { (this->*step)(); }); });
    retry_.start(kRetryPause);
}

void DesktopPushFeed::RequestToken() {
    net::HttpRequest request;
    request.method = net::HttpMethod::Post;
    // The trailing slash of the queue's path matters: /push/ resolves to /push/token, but /push
    // resolves to /token.
    request.url = queue_.resolved(QUrl(QStringLiteral("token")));
    request.body = QByteArray("{}");
    request.headers.Set(QStringLiteral("Content-Type"), QStringLiteral("application/json"));
    running_ = client_->Send(std::move(request), [this](const net::HttpResult& result) {
        // Must come before Poll, which stores the next request in running_; clearing it afterwards
        // would drop that one.
        running_.reset();
        const QJsonObject reply = QJsonDocument::fromJson(result.response.body).object();
        const QString token = reply.value("token").toString();
        if (result.outcome != net::HttpOutcome::Finished || result.response.statusCode != 200 || token.isEmpty()) {
            qCWarning(lcPushFeed) << "The push queue gave no device token:" << result.errorMessage
                                  << result.response.statusCode;
            RetryLater(&DesktopPushFeed::RequestToken);
            return;
        }
        // Poll dereferences token_, so it is set first. It is kept when a poll fails, and the
        // retry then polls again with the same token.
        token_ = token;
        push_.DeliverToken(QStringLiteral("sandbox"), token);
        Poll();
    });
}

void DesktopPushFeed::Poll() {
    net::HttpRequest request;
    QUrl url = queue_.resolved(QUrl(QStringLiteral("next")));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("token"), *token_);
    query.addQueryItem(QStringLiteral("waitMs"), QString::number(wait_.count()));
    url.setQuery(query);
    request.url = url;
    // The queue answers within the wait; the margin covers a slow loopback.
    request.totalTimeout = wait_ + std::chrono::seconds(10);
    running_ = client_->Send(std::move(request), [this](const net::HttpResult& result) {
        running_.reset();
        if (result.outcome != net::HttpOutcome::Finished ||
            (result.response.statusCode != 200 && result.response.statusCode != 204)) {
            qCWarning(lcPushFeed) << "The push queue failed:" << result.errorMessage << result.response.statusCode;
            RetryLater(&DesktopPushFeed::Poll);
            return;
        }
        // A 204 carries nothing to deliver and goes on to the next poll without the retry pause.
        if (result.response.statusCode == 200) {
            const QJsonDocument reply = QJsonDocument::fromJson(result.response.body);
            if (reply.isObject()) {
                // Received streams batches, so the single notification goes out as a batch of one.
                push_.Receive({NotificationFrom(reply.object())});
            }
        }
        Poll();
    });
}

}  // namespace varnholm::device
