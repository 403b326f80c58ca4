/*
 * Joins a titled tile strip with the poolable interface, so that the strip can itself be recycled:
 * ResetObject simply forwards to Reset. Tiles come from tilePool_, and the subscriptions that fill
 * them are kept in tiles_, which Reset empties for further use and OnDestroying disposes of.
 */
#pragma once

#include "shell/util/IPoolable.h"
#include "shell/util/ObjectPooler.h"

#include "platform/rx/Observable.h"
#include "platform/widgets/ScrollRect.h"
#include "services/backend/AirportService.h"
#include "shell/localisation/LocalizedTextLabel.h"
#include "shell/screens/View.h"

#include <memory>
#include <vector>

namespace varnholm::shopping {

/// The directory's horizontal strip of category tiles under a title.
class ServiceCategoryScrollerView : public View, public IPoolable {
    Q_OBJECT
    Q_PROPERTY(varnholm::widgets::ScrollRect* scrollView MEMBER scrollView_)
    Q_PROPERTY(varnholm::LocalizedTextLabel* title MEMBER title_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* content MEMBER content_ REQUIRED)
    Q_PROPERTY(varnholm::ObjectPooler* tilePool MEMBER tilePool_ REQUIRED)

public:
    void Init(const std::vector<std::shared_ptr<ServiceCategory>>& categories, const QString& titleTextKey);
    /// Adds one tile; its readiness.
    rx::Observable<bool> AddCategory(std::shared_ptr<ServiceCategory> category);
    void Reset();
    void ResetScroll();
    void ResetObject() override { Reset(); }

    QString TitleTextKey() const { return title_ ? title_->LocalizedKey() : QString(); }
    // Needs title_ to be set; Init goes through here before it adds any tile.
    void SetTitleTextKey(const QString& key) { title_->SetLocalizedKey(key); }
    scene::SceneObject* Content() const { return content_; }

protected:
    void OnDestroying() override { tiles_.Dispose(); }

private:
    // Not REQUIRED, unlike the other parts; while it is null, ResetScroll does nothing.
    widgets::ScrollRect* scrollView_ = nullptr;
    LocalizedTextLabel* title_ = nullptr;
    scene::SceneObject* content_ = nullptr;
    ObjectPooler* tilePool_ = nullptr;
    // Holds only the subscriptions made in Init; one made to the result of AddCategory belongs to
    // its caller, and Reset does not end it.
    rx::CompositeDisposable tiles_;
};

}  // namespace varnholm::shopping
