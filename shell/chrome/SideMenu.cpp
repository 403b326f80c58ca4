/*
 * Builds the menu's entries and slides the panel in and out. `Start` comes first: it parks the
 * panel off screen and wires the button that opens the menu and the blocker that closes it. `Show`
 * and `Hide` switch input and the blocker, then leave the movement to `Animate`, which moves
 * panel, screens and title bar in one sequence. The running transition is kept, so a change of
 * direction halfway continues from the present positions.
 */
#include "shell/chrome/SideMenu.h"

#include "platform/scene/CanvasGroup.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Templates.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/ValueTween.h"
#include "shell/navigation/ViewManager.h"
#include "shell/util/Debug.h"
#include "shell/util/RunningTweens.h"

#include <stdexcept>

namespace varnholm {

void SideMenu::Start(ViewManager& manager, scene::SceneObject* screens, widgets::Button* menuButton) {
    // Held as a bare pointer, also by the animation's completion step, so the manager has to
    // outlive both.
    manager_ = &manager;
    screens_ = screens;
    menuButton_ = menuButton;
    if (menuButton) {
        menuButton->Clicked().Subscribe(life_, [this](const rx::Unit&) { Show(); });
    }
    if (_screenClickBlocker) {
        _screenClickBlocker->Clicked().Subscribe(life_, [this](const rx::Unit&) { Hide(); });
        _screenClickBlocker->Object()->SetActive(false);
    }
    // Parks the panel just beyond the left edge: a panel 300 units wide goes to x = -300, and
    // opening brings it to 0.
    if (root) {
        root->SetAnchoredPosition({-root->Size().x(), root->AnchoredPosition().y()});
    }
}

ActionBarItem* SideMenu::AddActionBarItem(const QString& labelKey, const QString& iconResource) {
    // Checked before anything is instantiated, so a duplicate label leaves no stray entry in the
    // menu.
    if (_actionBarItems.contains(labelKey)) {
        throw std::invalid_argument("SideMenu AddActionBarItem: an entry with this label already exists");
    }
    scene::SceneObject* object = content && content->GetScene()
                                     ? content->GetScene()->GetTemplates().Instantiate(buttonTemplate, content)
                                     : nullptr;
    auto* item = object ? object->GetComponent<ActionBarItem>() : nullptr;
    if (!item) {
        Debug::LogErrorFormat(QStringLiteral("SideMenu AddActionBarItem: No entry template for {0}"), {labelKey});
        return nullptr;
    }
    // The label key doubles as the entry's id, and the selection colour is fully transparent.
    item->Init(labelKey, labelKey, QColor(0, 0, 0, 0), false, iconResource);
    auto in = item->TransitionIn().Subscribe([](const TransitionArgs&) {});
    // Every entry closes the menu when tapped, whatever else its caller attaches to the taps.
    item->Taps().Subscribe(life_, [this](const rx::Unit&) { Hide(); });
    _actionBarItems.emplace(labelKey, item);
    return item;
}

// When the entry cannot be created, the result is a stream that never emits or completes, so
// callers can subscribe without a null check.
rx::Observable<rx::Unit> SideMenu::AddActionAsObservable(const QString& labelKey, const QString& iconResource) {
    ActionBarItem* item = AddActionBarItem(labelKey, iconResource);
    return item ? item->Taps()
                : rx::Observable<rx::Unit>::Create([](rx::Emitter<rx::Unit>) { return rx::Disposable(); });
}

ActionBarItem* SideMenu::Entry(const QString& labelKey) const {
    const auto found = _actionBarItems.find(labelKey);
    return found == _actionBarItems.end() ? nullptr : found->second.get();
}

// Only deactivates the entry. It stays registered, so `ShowAction` can bring it back and its label
// still counts as taken.
void SideMenu::HideAction(const QString& labelKey) {
    if (ActionBarItem* item = Entry(labelKey)) {
        item->Object()->SetActive(false);
    }
}

void SideMenu::ShowAction(const QString& labelKey) {
    if (ActionBarItem* item = Entry(labelKey)) {
        item->Object()->SetActive(true);
    }
}

void SideMenu::SetFooter(const ViewModelPtr& viewModel) {
    if (footerContent) {
        footerContent->SetViewModel(viewModel);
    }
}

void SideMenu::AddSeparator() {
    if (!content) {
        return;
    }
    // An empty object 20 units high: the separator is a gap, not a drawn line.
    auto* separator = new scene::SceneObject;
    separator->SetName(QStringLiteral("MenuSeparator"));
    separator->SetParent(content);
    separator->SetSizeDelta({0, 20});
}

void SideMenu::Show() {
    auto in = TransitionIn().Subscribe([](const TransitionArgs&) {});
    if (_screenClickBlocker) {
        _screenClickBlocker->Object()->SetActive(true);
    }
    visible = true;
    if (auto* group = Object()->GetComponent<scene::CanvasGroup>()) {
        group->SetInteractable(true);
    }
}

// Input is switched off before the panel starts to move, so an entry cannot be tapped while it
// slides away.
void SideMenu::Hide() {
    if (auto* group = Object()->GetComponent<scene::CanvasGroup>()) {
        group->SetInteractable(false);
    }
    if (_screenClickBlocker) {
        _screenClickBlocker->Object()->SetActive(false);
    }
    visible = false;
    auto out = TransitionOut().Subscribe([](const TransitionArgs&) {});
}

// Runs one opening or closing move. Start values are read from the scene, not assumed, because a
// cancelled move can leave panel and screens anywhere between their end positions.
TransitionPtr SideMenu::Animate(bool opening) {
    if (transition) {
        transition->Cancel();  // stops where it is; the new move starts from there
    }
    auto result = std::make_shared<Transition>();
    const double now = manager_ ? manager_->GameTime() : 0;
    if (manager_) {
        manager_->AddTransition(now + (opening ? 1.1 : 1.05));
    }
    const scene::ScenePtr<scene::SceneObject> screens = screens_;
    const scene::ScenePtr<scene::SceneObject> panel = root;
    const double panelFrom = panel ? panel->AnchoredPosition().x() : 0;
    const double panelTo = opening ? 0 : (panel ? -panel->Size().x() : 0);
    // Turns the screens' offset into a share from 0 (closed) to 1 (open): stopped at x = 135, they
    // start from 0.5.
    const double screensFrom = screens ? screens->AnchoredPosition().x() / 270.0 : 0;
    const double screensTo = opening ? 1 : 0;
    const QPointer<scene::CanvasGroup> titleBar = titleBarGroup;
    // One share drives three effects. At 0.5 the screens stand at x = 135 with 0.9 of their height
    // and the title bar is half faded; at 1 they stand at 270 with 0.8 and the bar is invisible.
    auto moveScreens =
        tween::To<double>([screensFrom] { return screensFrom; },
                          [screens, titleBar](const double& t) {
                              if (screens) {
                                  screens->SetAnchoredPosition({270 * t, screens->AnchoredPosition().y()});
                                  screens->SetLocalScale({1, 1 - 0.2 * t});
                              }
                              if (titleBar) {
                                  titleBar->SetAlpha(1 - t);
                              }
                          },
                          screensTo, tween::Seconds(0.25));
    moveScreens->SetEase(QEasingCurve::InOutQuad);
    auto movePanel = tween::To<double>([panelFrom] { return panelFrom; },
                                       [panel](const double& x) {
                                           if (panel) {
                                               panel->SetAnchoredPosition({x, panel->AnchoredPosition().y()});
                                           }
                                       },
                                       panelTo, tween::Seconds(opening ? 0.3 : 0.25));
    movePanel->SetEase(opening ? QEasingCurve::OutQuad : QEasingCurve::InOutQuad);
    auto sequence = tween::MakeSequence();
    // The two moves overlap. Opening runs the screens from 0.05 to 0.3 s and the panel from 0.125
    // to 0.425 s; closing runs the panel from 0 to 0.25 s and the screens from 0.125 to 0.375 s.
    if (opening) {
        sequence->Insert(tween::Seconds(0.05), moveScreens).Insert(tween::Seconds(0.125), movePanel);
    } else {
        sequence->Insert(tween::Seconds(0), movePanel).Insert(tween::Seconds(0.125), moveScreens);
    }
    result->Tween = sequence;
    auto args = std::make_shared<TransitionArgs>();
    args->SetFinishedTime(now + (opening ? 0.2 : 0.25));
    // The sequence owns this callback, so a strong pointer in it would be a cycle that keeps the
    // sequence alive for good.
    const std::weak_ptr<tween::Tween> weak = sequence;
    sequence->OnUpdate([subject = result->Subject, args, weak] {
        if (const auto running = weak.lock()) {
            args->progress = running->ElapsedPercentage();
        }
        subject->OnNext(*args);
    });
    const QPointer<widgets::Button> menuButton = menuButton_;
    ViewManager* manager = manager_;
    // The menu button follows only when the move has ended: disabled once open, usable again once
    // closed. The current screen hears of the closing here, at its end.
    sequence->OnComplete([subject = result->Subject, menuButton, opening, manager] {
        if (menuButton) {
            menuButton->SetInteractable(!opening);
        }
        if (!opening && manager) {
            if (IPresenter* current = manager->CurrentPresenter().Value().get()) {
                current->SideMenuTransitionOut();
            }
        }
        subject->OnCompleted();
    });
    // The opening is announced before the first step, unlike the closing, so the screen can react
    // while the panel moves in.
    if (opening && manager_) {
        if (IPresenter* current = manager_->CurrentPresenter().Value().get()) {
            current->SideMenuTransitionIn();
        }
    }
    result->playing = PlayOrFinish(sequence);
    transition = result;
    return result;
}

// The object must be active before it moves. Closing does not deactivate it again; the panel then
// just rests off screen.
rx::Observable<TransitionArgs> SideMenu::TransitionIn() {
    if (Object()) {
        Object()->SetActive(true);
    }
    return Animate(true)->AsObservable();
}

rx::Observable<TransitionArgs> SideMenu::TransitionOut() {
    return Animate(false)->AsObservable();
}

void SideMenu::OnDestroying() {
    if (transition) {
        transition->Cancel();
    }
    life_.Dispose();
}

}  // namespace varnholm
