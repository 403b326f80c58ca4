#pragma once

#include "platform/scene/CanvasGroup.h"
#include "platform/scene/ScenePtr.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Button.h"
#include "shell/binding/ContentHostControl.h"
#include "shell/chrome/ActionBarItem.h"
#include "shell/screens/TransitionLibrary.h"
#include "shell/screens/View.h"

#include <QPointer>

#include <map>

namespace varnholm {

class ViewManager;

/// The app's main menu: a panel that slides in from the left while the screens slide right, tilt
/// and shrink as if pushed back. Tapping an entry, tapping beside the panel or Back closes it.
class SideMenu : public View {
    Q_OBJECT
    Q_PROPERTY(varnholm::scene::SceneObject* root MEMBER root REQUIRED)
    Q_PROPERTY(QString buttonTemplate MEMBER buttonTemplate)
    Q_PROPERTY(varnholm::scene::SceneObject* content MEMBER content REQUIRED)
    Q_PROPERTY(varnholm::ContentHostControl* footerContent MEMBER footerContent REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* screenClickBlocker MEMBER _screenClickBlocker REQUIRED)
    Q_PROPERTY(varnholm::scene::CanvasGroup* titleBarGroup MEMBER titleBarGroup)

public:
    static constexpr double SlideOutDuration = 0.25;

    /// `screens` moves aside while the menu is open; `menuButton` opens it.
    void Start(ViewManager& manager, scene::SceneObject* screens, widgets::Button* menuButton);

    ActionBarItem* AddActionBarItem(const QString& labelKey, const QString& iconResource);
    rx::Observable<rx::Unit> AddActionAsObservable(const QString& labelKey, const QString& iconResource);
    void HideAction(const QString& labelKey);
    void ShowAction(const QString& labelKey);
    ActionBarItem* Entry(const QString& labelKey) const;
    void SetFooter(const ViewModelPtr& viewModel);
    void AddSeparator();

    void Show();
    void Hide();
    bool IsVisible() const { return visible; }

    rx::Observable<TransitionArgs> TransitionIn() override;
    rx::Observable<TransitionArgs> TransitionOut() override;

    scene::SceneObject* root = nullptr;
    QString buttonTemplate = QStringLiteral("shell/SideMenuEntry");
    scene::SceneObject* content = nullptr;
    ContentHostControl* footerContent = nullptr;
    widgets::Button* _screenClickBlocker = nullptr;
    /// The title bar, faded out while the menu is open: it stays where it is while the screens
    /// move aside, and its words would show cut off beside the panel.
    QPointer<scene::CanvasGroup> titleBarGroup;

protected:
    void OnDestroying() override;

private:
    TransitionPtr Animate(bool opening);

    ViewManager* manager_ = nullptr;
    scene::ScenePtr<scene::SceneObject> screens_;
    QPointer<widgets::Button> menuButton_;
    bool visible = false;
    std::map<QString, scene::ScenePtr<ActionBarItem>> _actionBarItems;
    TransitionPtr transition;
    rx::CompositeDisposable life_;
};

}  // namespace varnholm
