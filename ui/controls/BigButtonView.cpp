/*
 * Fills the button with its content and click action. Both Init forms set the picture first and
 * then share Apply, which can run again to give the same button new content.
 */
#include "ui/controls/BigButtonView.h"

namespace varnholm {

void BigButtonView::Init(const QString& title, const QString& text, const scene::Texture& backgroundImage,
                         const QColor& backgroundColor, std::function<void()> onClicked) {
    background_->SetTexture(backgroundImage);
    Apply(title, text, backgroundColor, std::move(onClicked));
}

void BigButtonView::Init(const QString& title, const QString& text, const QColor& backgroundColor,
                         std::function<void()> onClicked) {
    background_->SetSource(defaultTexture_);
    Apply(title, text, backgroundColor, std::move(onClicked));
}

void BigButtonView::Apply(const QString& title, const QString& text, const QColor& backgroundColor,
                          std::function<void()> onClicked) {
    title_->SetText(title);
    text_->SetText(text);
    background_->SetColor(backgroundColor);
    // Looked up once, when the template did not name a button.
    if (!button_) {
        button_ = GetComponent<widgets::Button>();
    }
    clicks_.Dispose();  // earlier listeners go
    // An empty action leaves the button without a listener.
    if (button_ && onClicked) {
        clicks_ = button_->Clicked().Subscribe([onClicked = std::move(onClicked)](const rx::Unit&) {
            // Copied to the stack because the action may call Init again, which disposes the
            // subscription holding it.
            const auto action = onClicked;
            action();
        });
    }
}

}  // namespace varnholm
