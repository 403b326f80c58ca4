/*
 * Adapts stored news and user data to what the travel screens expect: a missing news list becomes
 * an empty one, while a missing or non-boolean flag stays distinguishable from false.
 */
#include "app/travel/BackendTravelData.h"

#include <QJsonValue>

namespace varnholm {

rx::Observable<NewsPostList> BackendNewsData::CrisisNews() {
    auto source = store_.CrisisNewsPosts->GetOrFetchByDefaultId();
    return rx::Observable<NewsPostList>::Create([source](rx::Emitter<NewsPostList> emitter) {
        auto delivered = std::make_shared<bool>(false);
        return source.Subscribe(
            [emitter, delivered](const std::shared_ptr<std::vector<std::shared_ptr<NewsPost>>>& posts) {
                *delivered = true;
                // A null pointer counts as delivered and becomes an empty list, so completion adds
                // no second one.
                emitter.OnNext(posts ? *posts : NewsPostList());
            },
            [emitter](rx::Error error) { emitter.OnError(error); },
            [emitter, delivered] {
                if (!*delivered) {
                    emitter.OnNext(NewsPostList());
                }
                emitter.OnCompleted();
            });
    });
}

std::optional<bool> UserTravelPreferences::ApplicationFlag(const QString& key) const {
    const std::optional<QJsonValue> value = user_->GetApplicationData(key);
    // A stored false returns false, but text such as "true" or the number 1 returns nullopt.
    if (!value || !value->isBool()) {
        return std::nullopt;
    }
    return value->toBool();
}

void UserTravelPreferences::SetApplicationFlag(const QString& key, bool value) {
    user_->SetApplicationData(key, QJsonValue(value));
}

}  // namespace varnholm
