/*
 * Loads the crisis news at creation and on every home screen event, and turns the posts into cards
 * in a vertical stack. Crisis posts each get a card and push out the traffic card, which gathers
 * the other posts. The box is resized to its cards, or hidden when there are none. A tap on a
 * label hands the post's slug to a new traffic news screen.
 */
#include "travel/news/TrafficNewsBoxPresenter.h"

#include "platform/scene/SceneObject.h"
#include "platform/widgets/AppMarkup.h"
#include "services/session/ErrorText.h"
#include "shell/navigation/ViewManager.h"
#include "shell/util/EventBroker.h"
#include "travel/common/TravelContext.h"
#include "travel/news/TrafficNewsPresenterVM.h"
#include "ui/styles/ButtonStylePresets.h"
#include "ui/styles/TextValues.h"

#include "shell/util/Debug.h"

namespace varnholm {

void TrafficNewsBoxPresenter::OnCreated() {
    // Hidden until an answer brings cards, so no empty box shows during the first read.
    Object()->SetActive(false);
    if (const auto broker = EventBroker::Instance()) {
        life_.Add(broker->Subscribe([this](const EventPointer& event) {
            // Compares the exact type, so an event derived from this one would not trigger a
            // reload.
            if (event && typeid(*event) == typeid(UserIsOnHomeScreenEvent)) {
                LoadNews();
            }
        }));
    }
    LoadNews();
}

// The serial subscription drops the earlier read when a new one starts, so a late old answer
// cannot replace a newer one.
void TrafficNewsBoxPresenter::LoadNews() {
    const auto context = RunningTravelContext();
    if (!context || !context->news) {
        return;
    }
    // A failed read leaves the box as it was.
    loading_.Set(context->news->CrisisNews().Subscribe(
        [this](const NewsPostList& news) { CreateUiElements(news); },
        [](rx::Error error) { Debug::LogWarning(QStringLiteral("Crisis news read failed: ") + ErrorText(error)); }));
}

void TrafficNewsBoxPresenter::CreateUiElements(const std::vector<std::shared_ptr<NewsPost>>& news) {
    std::vector<ViewModelPtr> crisisCards;
    std::shared_ptr<InfoCardVM> trafficCard;
    for (const auto& post : news) {
        if (!post) {
            continue;
        }
        if (post->AttentionType == CrisisNewsAttentionType::Crisis) {
            auto card = std::make_shared<InfoCardVM>();
            card->AccentColor.SetValue(ColorName::RemarkRed);
            card->BackgroundColor.SetValue(ColorName::AccentOrange);
            card->DisplayDismissButton.SetValue(false);
            card->Children.Add(CreateCrisisNewsLabel(*post));
            crisisCards.push_back(card);
        } else if (displayTrafficNews) {
            // Made with the first traffic post and shared by the later ones; it stays null when
            // there are none, which the check below relies on.
            if (!trafficCard) {
                trafficCard = std::make_shared<InfoCardVM>();
                trafficCard->Closed = [this] { RemoveObject(); };
            }
            trafficCard->Children.Add(CreateNewsLabel(*post));
        }
    }
    if (crisisCards.empty() && !trafficCard) {
        content->SetViewModel(nullptr);
        RemoveObject();
        return;
    }
    Object()->SetActive(true);
    // Never below one here, so the unsigned subtraction cannot wrap. Three crisis cards need 3 ×
    // 112 + 2 × 20 = 376; a lone traffic card needs 112.
    const std::size_t cards = crisisCards.empty() ? 1 : crisisCards.size();
    const double height = double(cards) * CardHeight + double(cards - 1) * Spacing;
    Object()->SetSizeDelta({Object()->SizeDelta().x(), height});
    if (layoutElement) {
        layoutElement->SetPreferredHeight(height);
    }
    // With a crisis card present, a traffic card built above is simply dropped.
    auto stack = std::make_shared<StackLayoutViewModel>(
        crisisCards.empty() ? std::vector<ViewModelPtr>{trafficCard} : crisisCards, StackLayoutOrientation::Vertical);
    stack->Spacing.SetValue(Spacing);
    content->SetViewModel(stack);
}

QString TrafficNewsBoxPresenter::LabelText(const QString& icon, const QString& title) {
    // The title comes from the newsroom: quoted, its own tags stay text.
    return QStringLiteral("<icon:%1> ").arg(icon) + widgets::AppMarkup::Quote(title);
}

std::shared_ptr<ButtonControlViewModel> TrafficNewsBoxPresenter::CreateNewsLabel(const NewsPost& newsPost) {
    return CreateLabel(QStringLiteral("travel/news-info"), newsPost);
}

std::shared_ptr<ButtonControlViewModel> TrafficNewsBoxPresenter::CreateCrisisNewsLabel(const NewsPost& newsPost) {
    auto label = CreateLabel(QStringLiteral("travel/news-warning"), newsPost);
    label->ForegroundColor.SetValue(ColorName::MainText);
    label->ForegroundPressedColor.SetValue(ColorName::Gray);
    return label;
}

std::shared_ptr<ButtonControlViewModel> TrafficNewsBoxPresenter::CreateLabel(const QString& icon,
                                                                             const NewsPost& newsPost) {
    auto label = std::make_shared<ButtonControlViewModel>(ClickableInfoLabelStyle());
    // A notice reads as a card title beside its icon, as on the kit's other cards, not as a headline.
    label->FontSize().SetValue(TitleFontSize);
    label->FontFamilyPath().SetValue(Fonts::SemiBold);
    label->LineSpacing().SetValue(0);
    // Without this the icon tag and the quoted title would show as raw text.
    label->TextIsMarkup.SetValue(true);
    label->Text().SetValue(LabelText(icon, newsPost.Title));
    // The slug is copied because the label can outlive the post it was built from.
    label->OnClickAction = [this, slug = newsPost.Slug] { OpenArticle(slug); };
    return label;
}

void TrafficNewsBoxPresenter::RemoveObject() {
    // Only hides: the cards stay in place, and the next answer with posts shows the box again,
    // even after the traveller closed it.
    Object()->SetActive(false);
}

void TrafficNewsBoxPresenter::OpenArticle(const QString& url) {
    if (const auto navigation = ViewManager::Instance()) {
        // A blank slug still opens the screen, which then shows the list.
        navigation->AddContentPresenter(std::make_shared<TrafficNewsPresenterVM>(url));
    }
}

}  // namespace varnholm
