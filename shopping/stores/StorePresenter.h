#pragma once

#include "shell/util/ObjectPooler.h"
#include "shopping/stores/StorePresenterConfiguration.h"

#include "ui/progress/ProgressView.h"

#include "platform/widgets/Picture.h"
#include "shell/localisation/LocalizedTextLabel.h"
#include "shell/screens/Presenter.h"

#include <memory>
#include <vector>

namespace varnholm::shopping {

/// A store landing page, for to-go shops or for lounges as its configuration says: an info panel,
/// a strip with one tile per store of that kind and a tile announcing more stores. One screen
/// serves both pages; each opening applies the configuration asked for.
class StorePresenter : public Presenter {
    Q_OBJECT
    Q_PROPERTY(varnholm::widgets::Picture* infoPanelBackground MEMBER infoPanelBackground_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::Picture* serviceIcon MEMBER serviceIcon_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::Picture* stepsPicture MEMBER stepsPicture_ REQUIRED)
    Q_PROPERTY(varnholm::LocalizedTextLabel* description MEMBER description_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* tileStrip MEMBER tileStrip_ REQUIRED)
    Q_PROPERTY(varnholm::LocalizedTextLabel* stripTitle MEMBER stripTitle_ REQUIRED)
    Q_PROPERTY(varnholm::ObjectPooler* tilePool MEMBER tilePool_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* progressParent MEMBER progressParent_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::Picture* moreTileBackground MEMBER moreTileBackground_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::Picture* moreTileIcon MEMBER moreTileIcon_ REQUIRED)
    Q_PROPERTY(varnholm::LocalizedTextLabel* moreTileText MEMBER moreTileText_ REQUIRED)

public:
    StorePresenter();

    /// Applies a configuration and starts loading the stores.
    void OnInit(std::shared_ptr<StorePresenterConfiguration> configuration);
    /// Loads the services and rebuilds the tiles; `true` empties the services repository first.
    void RefreshStoreList(bool forceRefreshDataStores);
    void UpdateStoreListView(const std::vector<std::shared_ptr<Service>>& services);
    /// Returns every tile to the pool.
    void Reset();

    std::optional<QString> AnalyticsName() const override;
    bool RequiresInternetConnection() const override { return true; }
    rx::Observable<TransitionArgs> TransitionOut() override;

    const std::shared_ptr<StorePresenterConfiguration>& Configuration() const { return configuration_; }
    /// The loading view, made on first use.
    ProgressView* GetProgressView();

protected:
    void OnDestroying() override;

private:
    QString StepsPicturePath() const;
    void ApplyProgressTexts();

    widgets::Picture* infoPanelBackground_ = nullptr;
    widgets::Picture* serviceIcon_ = nullptr;
    widgets::Picture* stepsPicture_ = nullptr;
    LocalizedTextLabel* description_ = nullptr;
    scene::SceneObject* tileStrip_ = nullptr;
    LocalizedTextLabel* stripTitle_ = nullptr;
    ObjectPooler* tilePool_ = nullptr;
    scene::SceneObject* progressParent_ = nullptr;
    widgets::Picture* moreTileBackground_ = nullptr;
    widgets::Picture* moreTileIcon_ = nullptr;
    LocalizedTextLabel* moreTileText_ = nullptr;

    std::shared_ptr<StorePresenterConfiguration> configuration_;
    ProgressView* progressView_ = nullptr;
    rx::Disposable retry_;
    rx::Disposable load_;
    rx::Disposable languageChanges_;
    bool followsLanguage_ = false;
};

/// Opens the landing page of a configuration resource by its name, as the home screen's service
/// tiles do; false when the resource or the screen is missing.
bool OpenStoreLandingPage(const QString& configurationName);

}  // namespace varnholm::shopping
