#pragma once

#include "services/session/UserData.h"
#include "services/storage/DataStoreManager.h"
#include "travel/common/TravelServices.h"

#include <memory>

namespace varnholm {

/// The news through the app's stores: the configuration kept half an hour, the posts a minute.
class BackendNewsData final : public INewsData {
public:
    explicit BackendNewsData(DataStoreManager& store) : store_(store) {}

    rx::Observable<std::shared_ptr<NewsroomConfiguration>> NewsroomConfig() override {
        return store_.NewsroomConfig->GetOrFetchByDefaultId();
    }
    /// A read that ends without a list is an answer with no posts.
    rx::Observable<NewsPostList> CrisisNews() override;

private:
    DataStoreManager& store_;
};

/// The services directory through the app's store.
class BackendServicesDirectory final : public IServicesDirectory {
public:
    explicit BackendServicesDirectory(DataStoreManager& store) : store_(store) {}
    rx::Observable<ServiceList> Services() override { return store_.Services->GetOrFetchAll(false); }

private:
    DataStoreManager& store_;
};

/// The travel screens' memories in the traveller's user file.
class UserTravelPreferences final : public ITravelPreferences {
public:
    explicit UserTravelPreferences(std::shared_ptr<UserData> user) : user_(std::move(user)) {}

    std::optional<bool> ApplicationFlag(const QString& key) const override;
    void SetApplicationFlag(const QString& key, bool value) override;
    bool NeverShowTargetGroupResearchSurvey() const override { return user_->NeverShowTargetGroupResearchSurvey(); }
    void SetNeverShowTargetGroupResearchSurvey(bool never) override {
        user_->SetNeverShowTargetGroupResearchSurvey(never);
    }
    std::optional<QDateTime> LastShowTargetGroupResearchSurvey() const override {
        return user_->LastShowTargetGroupResearchSurvey();
    }
    void SetLastShowTargetGroupResearchSurvey(const QDateTime& when) override {
        user_->SetLastShowTargetGroupResearchSurvey(when);
    }

private:
    std::shared_ptr<UserData> user_;
};

}  // namespace varnholm
