#pragma once

#include "platform/layout/LayoutElement.h"
#include "platform/rx/Disposable.h"
#include "services/backend/ConfigurationModels.h"
#include "shell/binding/ContentHostControl.h"
#include "ui/controls/ButtonControlViewModel.h"
#include "ui/controls/InfoCardVM.h"
#include "ui/layout/StackLayoutViewModel.h"

#include <memory>
#include <vector>

namespace varnholm {

/// The home screen's news box: a red-edged card per crisis post, or else one card that rotates
/// through the traffic posts. A tap opens the post on the traffic news screen. It reloads each time
/// the home screen comes into view.
class TrafficNewsBoxPresenter : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(varnholm::ContentHostControl* content MEMBER content REQUIRED)
    Q_PROPERTY(bool displayTrafficNews MEMBER displayTrafficNews)
    Q_PROPERTY(varnholm::layout::LayoutElement* layoutElement MEMBER layoutElement)

public:
    static constexpr float Spacing = 20;
    /// The kit's info card is this tall (its template's layout height), with room for a two-line title.
    static constexpr double CardHeight = 112;
    /// The size of a post's title on its card.
    static constexpr float TitleFontSize = 15;

    void LoadNews();
    /// Shows the cards that the posts make. An answer that makes none empties and hides the box, so
    /// that a withdrawn crisis post goes at once.
    void CreateUiElements(const std::vector<std::shared_ptr<NewsPost>>& news);
    std::shared_ptr<ButtonControlViewModel> CreateNewsLabel(const NewsPost& newsPost);
    std::shared_ptr<ButtonControlViewModel> CreateCrisisNewsLabel(const NewsPost& newsPost);
    /// Hides the box.
    void RemoveObject();
    /// Opens an article on the traffic news screen.
    void OpenArticle(const QString& url);

    /// The label's markup: the app's inline icon, then the title, which can carry no markup of its own.
    static QString LabelText(const QString& icon, const QString& title);

    ContentHostControl* content = nullptr;
    bool displayTrafficNews = true;
    /// The box's place in the home screen's column; it grows with the number of cards.
    layout::LayoutElement* layoutElement = nullptr;

protected:
    void OnCreated() override;
    void OnDestroying() override { life_.Dispose(); }

private:
    /// A post's title with its icon before it, opening the post when tapped.
    std::shared_ptr<ButtonControlViewModel> CreateLabel(const QString& icon, const NewsPost& newsPost);

    rx::CompositeDisposable life_;
    rx::SerialDisposable loading_;
};

}  // namespace varnholm
