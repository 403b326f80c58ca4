/*
 * Declares a view that is filled through Init and can be refilled at any time. The caller chooses
 * between its own picture and the template's, and the rest of the setup is shared. The view keeps
 * one click subscription, which a new Init replaces and destruction ends.
 */
#pragma once

#include "shell/screens/View.h"

#include "platform/rx/Disposable.h"
#include "platform/scene/Texture.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/TextElement.h"

#include <QColor>

#include <functional>
#include <optional>

namespace varnholm {

/// A big picture button of a template: a title and a text over a background picture.
class BigButtonView : public View {
    Q_OBJECT
    Q_PROPERTY(varnholm::widgets::TextElement* title MEMBER title_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* text MEMBER text_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::Picture* background MEMBER background_ REQUIRED)
    Q_PROPERTY(QString defaultTexture MEMBER defaultTexture_)
    Q_PROPERTY(varnholm::widgets::Button* button MEMBER button_)

public:
    void Init(const QString& title, const QString& text, const scene::Texture& backgroundImage,
              const QColor& backgroundColor, std::function<void()> onClicked);
    /// The same with the template's default picture.
    void Init(const QString& title, const QString& text, const QColor& backgroundColor,
              std::function<void()> onClicked);

protected:
    void OnDestroying() override { clicks_.Dispose(); }

private:
    void Apply(const QString& title, const QString& text, const QColor& backgroundColor,
               std::function<void()> onClicked);

    // Title, text and background must be set by the template before Init, which uses them without
    // a null check.
    widgets::TextElement* title_ = nullptr;
    widgets::TextElement* text_ = nullptr;
    widgets::Picture* background_ = nullptr;
    QString defaultTexture_;
    // May stay unset in the template; Apply then looks for a button component on the same object.
    widgets::Button* button_ = nullptr;
    // A single handle, so at most one action is attached at a time.
    rx::Disposable clicks_;
};

}  // namespace varnholm
