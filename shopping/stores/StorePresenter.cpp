/*
 * Shows the stores of one kind as tiles, with the kind, pictures and texts taken from a
 * configuration. OpenStoreLandingPage loads the configuration and hands it to OnInit, which
 * applies it to the widgets and calls RefreshStoreList. That shows the progress view, fetches the
 * services, keeps those of the configured type and passes them to UpdateStoreListView, while a
 * failure shows the error view with its retry button. The page is reused between openings, so the
 * progress view and the language subscription are made once and read configuration_ as it is at
 * that moment.
 */
#include "shopping/stores/StorePresenter.h"

#include "shopping/common/ShoppingEnvironment.h"
#include "shopping/stores/StoreTileView.h"

#include "ui/styles/ColorDefinitions.h"

#include "platform/rx/Do.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "services/session/ErrorText.h"
#include "shell/chrome/TitleBarOptions.h"
#include "shell/localisation/LocalizationManager.h"
#include "shell/navigation/ProgressComponent.h"
#include "shell/navigation/ViewManager.h"
#include "shell/util/Debug.h"

namespace varnholm::shopping {

StorePresenter::StorePresenter() {
    // The page draws its own header picture under a bar without title or background.
    auto options = std::make_shared<varnholm::TitleBarOptions>();
    options->HideBackground = true;
    SetTitleBarOptions(options);
}

std::optional<QString> StorePresenter::AnalyticsName() const {
    // There is no name until OnInit has set a configuration.
    if (!configuration_) {
        return std::nullopt;
    }
    return configuration_->AnalyticsName();
}

void StorePresenter::OnInit(std::shared_ptr<StorePresenterConfiguration> configuration) {
    // Stops the load of the previous configuration and returns its tiles before the new one is
    // applied.
    Reset();
    configuration_ = std::move(configuration);
    if (!configuration_) {
        return;
    }
    if (infoPanelBackground_) {
        infoPanelBackground_->SetSource(configuration_->InfoPanelBackground);
    }
    if (serviceIcon_) {
        serviceIcon_->SetSource(configuration_->ServiceIcon);
    }
    if (description_) {
        description_->SetLocalizedKey(configuration_->ServiceDescriptionLocalizedKey());
    }
    if (stepsPicture_) {
        stepsPicture_->SetSource(StepsPicturePath());
    }
    if (stripTitle_) {
        stripTitle_->SetLocalizedKey(configuration_->ShopsScrollerTitleLocalizedKey());
    }
    if (moreTileBackground_) {
        moreTileBackground_->SetSource(configuration_->MoreTileBackground);
    }
    if (moreTileIcon_) {
        moreTileIcon_->SetSource(configuration_->ServiceIcon);
    }
    if (moreTileText_) {
        moreTileText_->SetLocalizedKey(configuration_->MoreTileTextLocalizedKey());
    }
    // A progress view from an earlier opening still has the texts of that configuration. On the
    // first opening there is none yet, and GetProgressView applies the texts when it makes one.
    if (progressView_) {
        ApplyProgressTexts();
    }
    // The steps picture is language-specific: it follows a change of language while shown.
    if (const auto texts = LocalizationManager::Instance(); texts && !followsLanguage_) {
        // The flag keeps repeated openings from subscribing again. It is set only when a manager
        // exists, so otherwise the next OnInit tries once more.
        followsLanguage_ = true;
        languageChanges_ = texts->OnLocalizationDataUpdated().Subscribe([this](const rx::Unit&) {
            if (stepsPicture_ && configuration_) {
                stepsPicture_->SetSource(StepsPicturePath());
            }
        });
    }
    RefreshStoreList(false);
}

QString StorePresenter::StepsPicturePath() const {
    // English serves every language other than Finnish. With "fi" loaded and a steps key of "abc"
    // the path is "shopping/steps/fi/abc"; with "sv" it is "shopping/steps/en/abc".
    QString language = QStringLiteral("en");
    if (const auto texts = LocalizationManager::Instance();
        texts && texts->Package().LoadedLanguageCode() == QLatin1String("fi")) {
        language = QStringLiteral("fi");
    }
    return QStringLiteral("shopping/steps/") + language + u'/' + configuration_->StepsLocalizedKey();
}

ProgressView* StorePresenter::GetProgressView() {
    // Returns the existing view, or null while there is no parent or scene to make one in. Callers
    // have to check for null.
    if (progressView_ || !progressParent_ || !GetScene()) {
        return progressView_;
    }
    QString error;
    scene::SceneObject* object = ProgressComponent(progressParent_, &error);
    progressView_ = object ? object->GetComponent<ProgressView>() : nullptr;
    // progressView_ stays null after a failure, so the next call tries to make the view again.
    if (!progressView_) {
        Debug::LogErrorFormat(QStringLiteral("StorePresenter: the loading view failed to load: {0}"), {error});
        return nullptr;
    }
    if (const auto retries = progressView_->OnRetryButtonClicked()) {
        // A retry passes true, so the repository is emptied and the services are not served from
        // what it held.
        retry_ = retries->Subscribe([this](const rx::Unit&) { RefreshStoreList(true); });
    }
    ApplyProgressTexts();
    return progressView_;
}

void StorePresenter::ApplyProgressTexts() {
    // Needs both the view and the configuration, which can arrive in either order. OnInit and
    // GetProgressView both call this, so whichever comes second applies the texts.
    if (!progressView_ || !configuration_) {
        return;
    }
    // The id is the prefix of all three keys: an id of "Abc" gives "Abc.ProgressView.ErrorText"
    // for the error.
    const QString id = configuration_->LocalizationId();
    const QColor shade = ColorDefinitions::Instance().GetColor(ColorName::QuendraDarkBlue);
    progressView_->Init(
        ProgressView::ProgressViewSize::BIG, shade, shade, id + QStringLiteral(".ProgressView.ProgressText"),
        id + QStringLiteral(".ProgressView.ErrorText"), id + QStringLiteral(".ProgressView.RetryButton.Text"));
}

void StorePresenter::RefreshStoreList(bool forceRefreshDataStores) {
    ModelRepository<Service, QString>* services =
        ShoppingEnvironment::Current().services ? ShoppingEnvironment::Current().services() : nullptr;
    if (!configuration_) {
        return;
    }
    if (forceRefreshDataStores && services) {
        services->ClearCache();
    }
    // The strip stays hidden during the load and comes back only on success, so old tiles are not
    // seen next to the progress animation.
    if (tileStrip_) {
        tileStrip_->SetActive(false);
    }
    ProgressView* progress = GetProgressView();
    if (progress) {
        progress->ShowProgressAnimation();
    }
    // Shared by the missing repository below and by a failed fetch. It asks for the view again, as
    // an earlier attempt to make it may have failed.
    const auto showError = [this] {
        if (tileStrip_) {
            tileStrip_->SetActive(false);
        }
        if (ProgressView* view = GetProgressView()) {
            view->ShowErrorView();
        }
    };
    if (!services) {
        showError();
        return;
    }
    // A newer load replaces one still running, so a late reply never fills the tiles of another page.
    const Service::StoreType type = configuration_->StoreType();
    // The type is captured by value, so the reply is filtered by the kind this load was started
    // for.
    load_ = services->GetOrFetchAll(false).Subscribe(
        [this, type](const std::vector<std::shared_ptr<Service>>& all) {
            std::vector<std::shared_ptr<Service>> ofType;
            for (const auto& service : all) {
                if (service && service->Type() == type) {
                    ofType.push_back(service);
                }
            }
            // The tiles are filled before the strip is shown. Finding no store of this type is not
            // an error: the strip appears without store tiles.
            UpdateStoreListView(ofType);
            if (ProgressView* view = GetProgressView()) {
                view->Hide();
            }
            if (tileStrip_) {
                tileStrip_->SetActive(true);
            }
        },
        [showError, type](rx::Error error) {
            Debug::LogErrorFormat(
                QStringLiteral("StorePresenter.RefreshStoreList: Refreshing store data for {0} failed with error: {1}"),
                {StoreTypeName(type), ErrorText(error)});
            showError();
        });
}

void StorePresenter::UpdateStoreListView(const std::vector<std::shared_ptr<Service>>& services) {
    if (!tilePool_) {
        return;
    }
    // All tiles go back to the pool first, so a shorter list leaves none of the old ones behind.
    tilePool_->Reset<StoreTileView>();
    for (const auto& service : services) {
        StoreTileView* tile = tilePool_->GetNextObject<StoreTileView>();
        // If the pool gives no tile, that store is left out and the loop goes on.
        if (!tile) {
            continue;
        }
        tile->Init(service);
        tile->Object()->SetActive(true);
    }
}

void StorePresenter::Reset() {
    // The load ends before the tiles are returned, otherwise a late reply could fill them again.
    // configuration_ is kept, and OnInit replaces it.
    load_.Dispose();
    if (tilePool_) {
        tilePool_->Reset<StoreTileView>();
    }
}

rx::Observable<TransitionArgs> StorePresenter::TransitionOut() {
    return Presenter::TransitionOut() | rx::DoOnCompleted([this] { Reset(); });
}

void StorePresenter::OnDestroying() {
    // The handlers hold a raw this, so all three subscriptions end before the base class is torn
    // down.
    load_.Dispose();
    retry_.Dispose();
    languageChanges_.Dispose();
    Presenter::OnDestroying();
}

bool OpenStoreLandingPage(const QString& configurationName) {
    const auto navigation = ViewManager::Instance();
    const std::shared_ptr<StorePresenterConfiguration> configuration =
        StorePresenterConfiguration::Load(configurationName);
    // Checked before the page is touched, so an unknown configuration name leaves the current
    // screen as it is.
    if (!navigation || !configuration) {
        return false;
    }
    auto* page = navigation->GetPresenter<StorePresenter>();
    if (!page) {
        Debug::LogErrorFormat(QStringLiteral("OpenStoreLandingPage: no screen for {0}"), {configurationName});
        return false;
    }
    // The configuration goes in before the page is added, so the page already has its content and
    // analytics name when navigation takes it over.
    page->OnInit(configuration);
    navigation->AddContentPresenter(page, false);
    return true;
}

}  // namespace varnholm::shopping
