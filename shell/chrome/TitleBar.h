#pragma once

#include "platform/rx/Observable.h"
#include "platform/scene/ScenePtr.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/TextElement.h"
#include "services/backend/ConfigurationModels.h"
#include "shell/chrome/SearchBar.h"
#include "shell/chrome/TitleBarOptions.h"
#include "shell/chrome/iOSStatusBar.h"
#include "shell/device/StatusBar.h"
#include "shell/localisation/LocalizedTextLabel.h"
#include "shell/screens/View.h"

#include <QDateTime>

#include <functional>

namespace varnholm {

class ViewManager;

/// The bar at the top of the shell. It follows the screen on top of the stack and applies the
/// options that screen publishes: title, background (solid, hidden, or fading with the scroll
/// position) and buttons. It badges the cart with its count and the news button with unread crisis news.
class TitleBar : public View {
    Q_OBJECT
    Q_PROPERTY(varnholm::scene::SceneObject* background MEMBER background REQUIRED)
    Q_PROPERTY(varnholm::widgets::Picture* backgroundGraphic MEMBER backgroundGraphic REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* title MEMBER title REQUIRED)
    Q_PROPERTY(varnholm::LocalizedTextLabel* titleLabel MEMBER titleLabel REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* backButton MEMBER backButton REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* backIcon MEMBER backIcon REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* menuButton MEMBER menuButton REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* closeButton MEMBER closeButton REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* closeIcon MEMBER closeIcon REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* infoButton MEMBER infoButton REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* newsButton MEMBER newsButton REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* newsBadge MEMBER newsBadge REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* newsBadgeText MEMBER newsBadgeText REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* cartButton MEMBER cartButton REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* cartBadge MEMBER cartBadge REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* cartBadgeText MEMBER cartBadgeText REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* bottomBorder MEMBER bottomBorder REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* searchButton MEMBER searchButton REQUIRED)
    Q_PROPERTY(varnholm::SearchBar* searchBar MEMBER searchBar REQUIRED)
    Q_PROPERTY(varnholm::StatusBar* statusBar MEMBER statusBar REQUIRED)
    Q_PROPERTY(double transitionDuration MEMBER transitionDuration)

public:
    enum class VisibilityStatus { SOLID = 0, HIDDEN = 1, VARIABLE = 2 };

    /// What the bar needs from the rest of the app.
    struct Environment {
        std::function<QColor(ColorName)> colorOf;
        /// The cart's item count; the current value arrives at once.
        std::optional<rx::Observable<int>> cartCount;
        /// The crisis news, fetched anew at every call.
        std::function<rx::Observable<std::vector<NewsPost>>()> crisisNews;
        /// When the user last read the news, in UTC; stored on the user's file.
        std::function<QDateTime()> newsRead;
        std::function<void(const QDateTime&)> setNewsRead;
        /// The server's idea of now in UTC.
        std::function<QDateTime()> serverUtcNow;
        std::function<void()> openTrafficNews;
        /// The rectangle that holds the screens: it starts just below the bar.
        scene::SceneObject* screens = nullptr;
    };

    static constexpr double kBarHeight = 56;
    static constexpr double kNewsPollSeconds = 65;

    void Start(ViewManager& manager, Environment environment);

    double StatusBarHeight() const { return statusBar ? statusBar->Height() : 0; }
    double Height() const { return StatusBarHeight() + kBarHeight; }
    varnholm::SearchBar* SearchBar() const { return searchBar; }
    scene::SceneObject* ShoppingCartButton() const { return cartButton ? cartButton->Object() : nullptr; }

    void UpdateState(const TitleBarOptionsPtr& options, bool isRoot);
    void UpdateNews(const std::vector<NewsPost>& news);
    /// The scroll-dependent alpha between the two markers of the current options.
    double CalculateVariableAlpha() const;
    void HighlightShoppingCart();

    VisibilityStatus Visibility() const { return visibility; }
    int UnreadNews() const { return numUnreadNews; }
    bool Transitioning() const { return transitioning; }
    const iOSStatusBar& StatusBarStyle() const { return statusBarStyle_; }

    scene::SceneObject* background = nullptr;
    widgets::Picture* backgroundGraphic = nullptr;
    widgets::TextElement* title = nullptr;
    LocalizedTextLabel* titleLabel = nullptr;
    widgets::Button* backButton = nullptr;
    widgets::TextElement* backIcon = nullptr;
    widgets::Button* menuButton = nullptr;
    widgets::Button* closeButton = nullptr;
    widgets::TextElement* closeIcon = nullptr;
    widgets::Button* infoButton = nullptr;
    widgets::Button* newsButton = nullptr;
    scene::SceneObject* newsBadge = nullptr;
    widgets::TextElement* newsBadgeText = nullptr;
    widgets::Button* cartButton = nullptr;
    scene::SceneObject* cartBadge = nullptr;
    widgets::TextElement* cartBadgeText = nullptr;
    scene::SceneObject* bottomBorder = nullptr;
    widgets::Button* searchButton = nullptr;
    varnholm::SearchBar* searchBar = nullptr;
    varnholm::StatusBar* statusBar = nullptr;
    double transitionDuration = 0.35;
    ColorName defaultTitleBarColor = ColorName::QuendraMain;

protected:
    void OnFrame(const scene::FrameInfo& frame) override;
    void OnDestroying() override;

private:
    void SetTitleBarVisibility(VisibilityStatus status, QColor color);
    void SetScreensTop(double hiddenShare);
    void PollNews();
    void PackRightButtons();
    QColor ColorOf(ColorName name) const;

    Environment environment_;
    ViewManager* manager_ = nullptr;
    int numNews = 0;
    int numUnreadNews = 0;
    VisibilityStatus visibility = VisibilityStatus::SOLID;
    bool transitioning = false;
    QPointer<QObject> zeroAlphaMarker_;
    QPointer<QObject> fullAlphaMarker_;
    bool hasMarkers_ = false;
    TitleBarOptionsPtr current_;
    // Where the right-hand side's first button stands and how far each further one moves in, as
    // the template places the cart and the info button.
    double rightmostButtonX_ = 0;
    double rightButtonStep_ = 0;
    iOSStatusBar statusBarStyle_;
    std::shared_ptr<tween::Tween> backgroundTween_;
    rx::Disposable backgroundPlaying_;
    rx::CompositeDisposable life_;
    rx::SerialDisposable screenWatch_;
    rx::SerialDisposable newsRequest_;
    rx::Disposable newsTimer_;
    rx::SerialDisposable backAction_;
    rx::SerialDisposable closeAction_;
    rx::SerialDisposable infoAction_;
    std::function<void()> backHandler_;
};

}  // namespace varnholm
