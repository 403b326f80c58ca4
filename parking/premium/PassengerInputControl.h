/*
 * Declares the on-screen side of a passenger card, whose widgets are supplied from outside through
 * required properties. The lifecycle overrides set up three groups of subscriptions: model
 * bindings in the container passed in, user input between being shown and hidden, and animations
 * until destruction. The private helpers turn the model's mode, number and validity into
 * visibility, position and colour.
 */
#pragma once

#include "parking/premium/PassengerInputViewModel.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/TextElement.h"
#include "shell/binding/ContentHostControl.h"
#include "shell/binding/CustomControl.h"

#include <QColor>

#include <functional>
#include <map>
#include <memory>

namespace varnholm {

/// One premium-lane passenger card: name and e-mail fields while edited, the saved name and e-mail
/// otherwise, with its delete and edit buttons.
class PassengerInputControl : public CustomControl<PassengerInputViewModel> {
    Q_OBJECT
    Q_PROPERTY(varnholm::scene::CanvasGroup* borderHighlight MEMBER _borderHighlight REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* deleteButton MEMBER _deleteButton REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* deleteButtonEditPosition MEMBER _deleteButtonEditPosition REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* deleteButtonViewPosition MEMBER _deleteButtonViewPosition REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* editModeContainer MEMBER _editModeContainer REQUIRED)
    Q_PROPERTY(varnholm::widgets::InputField* firstNameInput MEMBER _firstNameInput REQUIRED)
    Q_PROPERTY(varnholm::widgets::InputField* lastNameInput MEMBER _lastNameInput REQUIRED)
    Q_PROPERTY(varnholm::widgets::InputField* emailInput MEMBER _emailInput REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* emailInputMargin MEMBER _emailInputMargin REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* emailExplanationObject MEMBER _emailExplanationObject REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* emailExplanationMargin MEMBER _emailExplanationMargin REQUIRED)
    Q_PROPERTY(varnholm::ContentHostControl* addButtonHost MEMBER _addButtonHost REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* addEmailButton MEMBER _addEmailButton REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* passengerNumberLabel MEMBER _passengerNumberLabel REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* viewModeContainer MEMBER _viewModeContainer REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* nameLabel MEMBER _nameLabel REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* emailLabel MEMBER _emailLabel REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* editButton MEMBER _editButton REQUIRED)

protected:
    // Remembers the text colours before a flash can change them.
    void OnCreated() override;
    void OnViewModelChanged(const std::shared_ptr<PassengerInputViewModel>& oldValue,
                            const std::shared_ptr<PassengerInputViewModel>& newValue) override;
    // Connects the model's properties to the labels, visibility and flashes; user input is
    // connected in OnShown instead.
    void SetBindingsOverride(rx::CompositeDisposable& bindings) override;
    void OnShown() override;
    void OnHidden() override;
    void OnDestroying() override;

private:
    /// Turns a text red for a moment, then back to the colour the template gave it.
    void FlashText(const QString& name, std::function<QColor()> get, std::function<void(QColor)> set);
    // Reads both number and mode from the model, so it must run after a change of either; without
    // a model it does nothing.
    void CheckIfDisableDeleteButton();
    // Needs a view model, as it reads the e-mail state as well as the mode passed in.
    void ApplyMode(PassengerInputMode mode);
    // Takes effect a moment later through a timer, not within the call.
    void RefreshLayout();

    scene::CanvasGroup* _borderHighlight = nullptr;
    widgets::Button* _deleteButton = nullptr;
    // The two positions are markers: their anchors are copied to the one delete button when the
    // mode changes.
    scene::SceneObject* _deleteButtonEditPosition = nullptr;
    scene::SceneObject* _deleteButtonViewPosition = nullptr;
    scene::SceneObject* _editModeContainer = nullptr;
    widgets::InputField* _firstNameInput = nullptr;
    widgets::InputField* _lastNameInput = nullptr;
    widgets::InputField* _emailInput = nullptr;
    scene::SceneObject* _emailInputMargin = nullptr;
    scene::SceneObject* _emailExplanationObject = nullptr;
    scene::SceneObject* _emailExplanationMargin = nullptr;
    // Hosts the model's AddButtonVM, so the save button's state and clicks are handled by the view
    // model.
    ContentHostControl* _addButtonHost = nullptr;
    widgets::Button* _addEmailButton = nullptr;
    widgets::TextElement* _passengerNumberLabel = nullptr;
    scene::SceneObject* _viewModeContainer = nullptr;
    widgets::TextElement* _nameLabel = nullptr;
    widgets::TextElement* _emailLabel = nullptr;
    widgets::Button* _editButton = nullptr;

    // Colours a flash returns to. They are stored because a second flash may begin while the text
    // is still partly red.
    QColor firstNamePlaceholderColor_;
    QColor lastNamePlaceholderColor_;
    QColor emailTextColor_;
    // The latest flash for each text, under "first", "last" or "email", kept so that a new one can
    // stop it.
    std::map<QString, std::shared_ptr<tween::Tween>> flashes_;
    // Field and button events; emptied on hiding and filled again on showing.
    rx::CompositeDisposable input_;
    // Fades, flashes and layout timers; these are not ended by hiding, but by destruction.
    rx::CompositeDisposable animations_;
};

}  // namespace varnholm
