#pragma once

#include "platform/rx/Disposable.h"
#include "platform/scene/Component.h"
#include "platform/scene/ScenePtr.h"
#include "platform/widgets/TextElement.h"
#include "travel/common/LoadingView.h"
#include "travel/common/TravelServices.h"
#include "travel/security/CatmullRomGraph.h"

#include <QString>

#include <functional>
#include <optional>

namespace varnholm {

class TravelPresenter;

/// Fetches one checkpoint's forecast and draws it, sharing the home screen's cache of the last
/// list drawn for each checkpoint. The tab page and the departure card add their own follow-up.
class ForecastGraphBase : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(varnholm::CatmullRomGraph* catmullRomGraph MEMBER _catmullRomGraph REQUIRED)
    Q_PROPERTY(varnholm::LoadingView* progressView MEMBER _progressView REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* securityDateText MEMBER _securityDateText REQUIRED)

public:
    using FollowUp = std::function<void(const SecurityForecastList&)>;

    /// "Security Point 1" for terminal "1", "Security Point 2 Down" for "2", else empty.
    static QString GetCheckpoint(const QString& terminal);
    /// The home screen among the existing screens, shown or hidden; null before one exists.
    static TravelPresenter* FindHomeScreen(scene::SceneObject* anywhere);

    /// Starts a fetch; `followUp` runs after a successful answer has been drawn. A failure shows the
    /// error view, whose retry fetches again without the follow-up.
    void FetchForecasts(const QString& terminal, TravelPresenter* home, FollowUp followUp = {});
    /// Shows the date of the forecast at the graph's left edge while the user scrolls.
    void UserScrolled(QPointF position);

    const QString& RenderedCheckpoint() const { return _renderedCheckpoint; }
    CatmullRomGraph* Graph() const { return _catmullRomGraph; }
    LoadingView* Progress() const { return _progressView; }

protected:
    virtual void HandleDownloadedForecasts(const SecurityForecastList& list, const QString& terminal) {
        (void)list, (void)terminal;
    }
    /// The shared drawing steps; false when nothing needed drawing.
    bool DrawIfNew(const SecurityForecastList& list, const QString& terminal);
    void EndSubscription() { _forecastSubscription.Set(rx::Disposable()); }
    void OnCreated() override;
    void OnDestroying() override;

    CatmullRomGraph* _catmullRomGraph = nullptr;
    LoadingView* _progressView = nullptr;
    widgets::TextElement* _securityDateText = nullptr;

private:
    scene::ScenePtr<TravelPresenter> _travelPresenter;
    std::optional<SecurityForecastList> cachedForecastsReference;
    rx::SerialDisposable _forecastSubscription;
    rx::SerialDisposable scrolling_;
    rx::CompositeDisposable life_;
    QString _renderedCheckpoint;
    QString retryTerminal_;
};

}  // namespace varnholm
