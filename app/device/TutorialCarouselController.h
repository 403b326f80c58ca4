#pragma once

#include "platform/rx/Subject.h"
#include "platform/widgets/Button.h"
#include "shell/localisation/LocalizedTextLabel.h"
#include "ui/behaviours/CarouselController.h"

#include <QJsonValue>

#include <functional>
#include <optional>

namespace varnholm {

/// The first-run tutorial: a page carousel whose Next button steps through the pages and reads Go
/// on the last one. Finishing stores the completion in the user's application data; from then on
/// the button reads Go on every page and finishes at once.
class TutorialCarouselController : public CarouselController {
    Q_OBJECT
    Q_PROPERTY(varnholm::widgets::Button* button MEMBER _button REQUIRED)
    Q_PROPERTY(varnholm::LocalizedTextLabel* buttonText MEMBER _buttonText REQUIRED)
    Q_PROPERTY(QString nextLocalizationKey MEMBER _nextLocalizationKey)
    Q_PROPERTY(QString goLocalizationKey MEMBER _goLocalizationKey)
    Q_PROPERTY(QString tutorialCompletedKey MEMBER TutorialCompletedKey)

public:
    /// The user's application data (UserData), read and written by key; writing saves at once.
    struct ApplicationData {
        std::function<std::optional<QJsonValue>(const QString& key)> get;
        std::function<void(const QString& key, const QJsonValue& value)> set;
    };

    /// Runs the carousel's own start, then wires the button to the pages, or straight to the end
    /// when the tutorial was completed. Safe to run again.
    void Init() override;
    /// Takes the application data the completion is read from and stored in, and starts again.
    void Init(ApplicationData data);
    bool TutorialIsCompleted() const;
    /// Raised every time the tutorial completes.
    rx::Observable<rx::Unit> onTutorialCarouselComplete() const { return completed_.AsObservable(); }

    widgets::Button* _button = nullptr;
    LocalizedTextLabel* _buttonText = nullptr;
    QString _nextLocalizationKey = QStringLiteral("Tutorial.Next");
    QString _goLocalizationKey = QStringLiteral("Tutorial.Go");
    QString TutorialCompletedKey = QStringLiteral("TutorialCompleted");

protected:
    void OnPageChanged(int page) override;
    void OnDestroying() override;

private:
    void ShowButtonKey(int page);
    void OnTutorialCarouselComplete();
    void CompleteOnTap();

    ApplicationData data_;
    rx::Subject<rx::Unit> completed_;
    rx::SerialDisposable tap_;
    rx::CompositeDisposable life_;
};

}  // namespace varnholm
