/*
 * Publishes the device token as a stream and starts the feed in either order of calls, whether
 * FeedFrom comes before Start or after it.
 */
#include "platform/device/desktop/DesktopPush.h"

#include "platform/rx/Filter.h"
#include "platform/rx/Map.h"

namespace varnholm::device {

rx::Observable<PushToken> DesktopPush::Tokens() const {
    // Until a token is delivered the subject holds an empty optional. The filter drops it, so the
    // dereference in the map step has a value.
    return token_.AsObservable() | rx::Filter([](const std::optional<PushToken>& token) { return token.has_value(); }) |
           rx::Map([](const std::optional<PushToken>& token) { return *token; });
}

void DesktopPush::Start() {
    started_ = true;
    if (feed_) {
        feed_->Start();
    }
}

void DesktopPush::FeedFrom(const QUrl& queue) {
    feed_ = std::make_unique<DesktopPushFeed>(*this, queue);
    if (started_) {
        feed_->Start();
    }
}

void DesktopPush::DeliverToken(const QString& provider, const QString& token) {
    token_.OnNext(PushToken{provider, token});
}

}  // namespace varnholm::device
