#pragma once

#include "platform/rx/Observable.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/TextElement.h"
#include "shell/localisation/LocalizedTextLabel.h"
#include "shell/screens/View.h"

#include <QColor>

namespace varnholm {

/// A selectable labelled icon: an entry of the side menu or an item of an action bar.
class ActionBarItem : public View {
    Q_OBJECT
    Q_PROPERTY(varnholm::widgets::Button* button MEMBER button REQUIRED)
    Q_PROPERTY(varnholm::widgets::Picture* backgroundImage MEMBER backgroundImage)
    Q_PROPERTY(varnholm::widgets::TextElement* imageComponent MEMBER imageComponent REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* label MEMBER label REQUIRED)
    Q_PROPERTY(varnholm::LocalizedTextLabel* localizer MEMBER localizer REQUIRED)
    Q_PROPERTY(QColor labelSelectedColor MEMBER labelSelectedColor)
    Q_PROPERTY(QColor labelDeselectedColor MEMBER labelDeselectedColor)
    Q_PROPERTY(varnholm::scene::SceneObject* selectIndicator MEMBER selectIndicator)

public:
    /// Sets the id, the label's key and the icon; an empty icon name hides the icon.
    void Init(const QString& id, const QString& textKey, QColor selectionColor, bool capitalize,
              const QString& imageResource);
    QString Id() const { return _id; }
    rx::Observable<rx::Unit> Taps() const;
    /// Colours the label as selected and grows the marker to full width in 0.25 s.
    void SelectItem();
    /// Colours the label as not selected and shrinks the marker away in 0.25 s.
    void Deselect();
    /// Flashes the background white: up to half opacity and back within a second.
    void HilightItem();

    widgets::Button* button = nullptr;
    widgets::Picture* backgroundImage = nullptr;
    widgets::TextElement* imageComponent = nullptr;
    widgets::TextElement* label = nullptr;
    LocalizedTextLabel* localizer = nullptr;
    QColor labelSelectedColor{255, 255, 255};
    QColor labelDeselectedColor{255, 255, 255};
    scene::SceneObject* selectIndicator = nullptr;

protected:
    void OnDestroying() override {
        marker_.Dispose();
        flash_.Dispose();
    }

private:
    void AnimateMarker(double fromWidth, double toWidth);

    QString _id;
    rx::SerialDisposable marker_;
    rx::SerialDisposable flash_;
};

}  // namespace varnholm
