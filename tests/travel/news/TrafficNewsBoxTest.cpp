/*
 * Checks the traffic news box on the home screen: which posts become cards, when the box is
 * visible and what closing it does. A fake news source keeps the emitter of each read, so a test
 * answers or fails the read when it wants. Crisis posts push traffic posts out, and traffic posts
 * share one card that can be dismissed.
 */
#include "app/travel/TravelViews.h"
#include "platform/scene/SceneObject.h"
#include "tests/travel/fixtures/TravelFakes.h"
#include "tests/travel/fixtures/TravelScreenHarness.h"
#include "travel/news/TrafficNewsBoxPresenter.h"

#include <gtest/gtest.h>

namespace varnholm {
namespace {

/// Crisis news answered by hand.
class FakeNews : public INewsData {
public:
    rx::Observable<std::shared_ptr<NewsroomConfiguration>> NewsroomConfig() override {
        // Never emits, so the box has to work without any newsroom configuration.
        return rx::Observable<std::shared_ptr<NewsroomConfiguration>>::Create(
            [](rx::Emitter<std::shared_ptr<NewsroomConfiguration>>) { return rx::Disposable(); });
    }
    rx::Observable<NewsPostList> CrisisNews() override {
        // The lambda runs on subscription, not when CrisisNews is called, so the list holds one
        // emitter for each subscribed read, the newest last.
        return rx::Observable<NewsPostList>::Create([this](rx::Emitter<NewsPostList> emitter) {
            reads.push_back(emitter);
            return rx::Disposable();
        });
    }
    std::vector<rx::Emitter<NewsPostList>> reads;
};

std::shared_ptr<NewsPost> Post(const QString& title, CrisisNewsAttentionType type) {
    auto post = std::make_shared<NewsPost>();
    post->Title = title;
    // Derives the address from the title: "Road works" becomes ".../article/road-works".
    post->Slug = QStringLiteral("http://news.example/article/") + title.toLower().replace(' ', '-');
    post->AttentionType = type;
    return post;
}

class TrafficNewsBoxTest : public ::testing::Test, public testing::TravelFixture {
protected:
    TrafficNewsBoxTest() : harness(clock) {
        auto screenContext = std::make_shared<TravelContext>(context);
        // The context holds a plain pointer to the fixture's member, so the screen must not
        // outlive it; the destructor takes the screen down first.
        screenContext->news = &news;
        harness.Registry().Place(screenContext);
        home = harness.ShowTemplate(QStringLiteral("screens/") + QString::fromLatin1(HomeScreenTemplate));
        box = home ? home->GetComponentInChildren<TrafficNewsBoxPresenter>(true) : nullptr;
    }
    ~TrafficNewsBoxTest() override {
        if (home) {
            home->Destroy();
        }
        harness.RunFrames(1);
    }
    // Answers the newest read and completes it. At least one read must have been made, as the list
    // may not be empty here.
    void Answer(NewsPostList posts) {
        news.reads.back().OnNext(posts);
        news.reads.back().OnCompleted();
    }
    // Null when the content has no view model or one of another type, so tests assert it before
    // relying on it where that is in question.
    std::shared_ptr<StackLayoutViewModel> Stack() const {
        return std::dynamic_pointer_cast<StackLayoutViewModel>(box->content->ViewModel());
    }

    testing::TravelScreenHarness harness;
    FakeNews news;
    scene::SceneObject* home = nullptr;
    TrafficNewsBoxPresenter* box = nullptr;
};

TEST_F(TrafficNewsBoxTest, CrisisCardsWinOverTrafficAndAWithdrawnPostEmptiesTheBox) {
    ASSERT_NE(box, nullptr);
    // Showing the home screen triggers the first read on its own, and the box stays hidden until
    // it is answered.
    ASSERT_EQ(news.reads.size(), 1u);
    EXPECT_FALSE(box->Object()->IsSelfActive());

    Answer({Post("Road works", CrisisNewsAttentionType::Traffic), Post("Storm", CrisisNewsAttentionType::Crisis),
            Post("Detour", CrisisNewsAttentionType::Traffic)});
    EXPECT_TRUE(box->Object()->IsSelfActive());
    ASSERT_NE(Stack(), nullptr);
    // Three posts came in but just one card is built: the crisis post. It offers no dismiss
    // button, so the user cannot put it away.
    ASSERT_EQ(Stack()->Children.Count(), 1u);
    EXPECT_EQ(Stack()->Spacing.Value(), 20);
    const auto crisis = std::dynamic_pointer_cast<InfoCardVM>(Stack()->Children[0]);
    ASSERT_NE(crisis, nullptr);
    EXPECT_EQ(crisis->AccentColor.Value(), ColorName::RemarkRed);
    EXPECT_EQ(crisis->BackgroundColor.Value(), ColorName::AccentOrange);
    EXPECT_FALSE(crisis->DisplayDismissButton.Value());
    const auto label = std::dynamic_pointer_cast<ButtonControlViewModel>(crisis->Children[0]);
    // The text is markup because the icon is written as a tag in front of the title, so a title
    // has to be escaped before it is added.
    EXPECT_EQ(label->Text().Value(), "<icon:travel/news-warning> Storm");
    EXPECT_TRUE(label->TextIsMarkup.Value());
    EXPECT_EQ(label->ForegroundColor.Value(), ColorName::MainText);

    // A failed read keeps what shows; an answer without posts empties and hides the box.
    box->LoadNews();
    news.reads.back().OnError(std::make_exception_ptr(std::runtime_error("offline")));
    // Visibility is unchanged after the error, since a failed read says nothing about whether the
    // post was withdrawn.
    EXPECT_TRUE(box->Object()->IsSelfActive());
    box->LoadNews();
    Answer({});
    EXPECT_FALSE(box->Object()->IsSelfActive());
    // The view model goes as well, so the old card cannot come back when the box is next shown.
    EXPECT_EQ(box->content->ViewModel(), nullptr);
}

TEST_F(TrafficNewsBoxTest, TrafficPostsShareOneCardWhoseCloseHidesTheBox) {
    ASSERT_NE(box, nullptr);
    // The second title contains tags to check the escaping: each "<" becomes "&lt;", which is
    // enough to stop it from opening a tag, while ">" stays as it is.
    Answer({Post("Road works", CrisisNewsAttentionType::Traffic),
            Post("Detour <i>now</i>", CrisisNewsAttentionType::Traffic)});
    ASSERT_EQ(Stack()->Children.Count(), 1u);
    const auto card = std::dynamic_pointer_cast<InfoCardVM>(Stack()->Children[0]);
    ASSERT_EQ(card->Children.Count(), 2u);
    EXPECT_TRUE(card->DisplayDismissButton.Value());
    // A title's own tags stay text.
    EXPECT_EQ(std::dynamic_pointer_cast<ButtonControlViewModel>(card->Children[1])->Text().Value(),
              QStringLiteral("<icon:travel/news-info> Detour &lt;i>now&lt;/i>"));
    // Calls the card's close handler directly, as its dismiss button would; the box hides without
    // a new read.
    card->Closed();
    EXPECT_FALSE(box->Object()->IsSelfActive());
}

}  // namespace
}  // namespace varnholm
