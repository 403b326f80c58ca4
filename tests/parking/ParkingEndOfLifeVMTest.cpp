/*
 * Checks the notice that sends parking customers to the website: which address it opens, what a
 * tap does before the settings have arrived, and how its content is laid out. The model gets its
 * settings, language and link opener from callbacks that record into the fixture. Settings are
 * first read while the model is being built, so a test makes the model and then pushes a reply. A
 * failed read is tried again at the next tap.
 */
#include "parking/handoff/ParkingEndOfLifeVM.h"
#include "platform/rx/Subject.h"
#include "shell/chrome/TitleBarOptions.h"

#include <gtest/gtest.h>

namespace varnholm {
namespace {

// What one call to the link opener received; nothing is really opened.
struct Opened {
    QString url;
    QString parameter;
};

class ParkingEndOfLifeVMTest : public testing::Test {
protected:
    // The callbacks capture the fixture, which therefore has to outlive the model it returns.
    std::shared_ptr<ParkingEndOfLifeVM> Make() {
        ParkingEndOfLifeVM::Environment environment;
        environment.websiteSettings = [this] {
            ++reads;
            // Each read is a request of its own, as the repository's fetch is.
            reply = std::make_shared<rx::Subject<std::shared_ptr<AppWebsiteSettings>>>();
            // A new read replaces the subject, so a test must use reply after the read it wants to
            // answer.
            return reply->AsObservable();
        };
        environment.languageCode = [this] { return language; };
        environment.openUrlAsSignedIn = [this](const QString& url, const QString& parameter) {
            opened.push_back({url, parameter});
        };
        return std::make_shared<ParkingEndOfLifeVM>(std::move(environment));
    }

    // The English address already has a query. It is expected back unchanged, with the token
    // parameter handed over separately.
    static std::shared_ptr<AppWebsiteSettings> Settings() {
        auto value = std::make_shared<AppWebsiteSettings>();
        value->ParkingWebUrlFi = QStringLiteral("https://example.test/fi/pysakointi");
        value->ParkingWebUrlEn = QStringLiteral("https://example.test/en/parking?src=app");
        value->TokenParameter = QStringLiteral("otp");
        return value;
    }

    // Null until the first read, so nothing can be pushed before Make() has been called.
    std::shared_ptr<rx::Subject<std::shared_ptr<AppWebsiteSettings>>> reply;
    QString language = QStringLiteral("en");
    std::vector<Opened> opened;
    int reads = 0;
};

TEST_F(ParkingEndOfLifeVMTest, OpensThePageOfTheLoadedLanguageWithTheTokenParameter) {
    const struct {
        const char* language;
        const char* url;
    } cases[] = {
        {"fi", "https://example.test/fi/pysakointi"},
        {"en", "https://example.test/en/parking?src=app"},
        {"sv", "https://example.test/en/parking?src=app"},
        {"", "https://example.test/en/parking?src=app"},
    };
    // Swedish and an empty code both end at the English address; of these cases, just "fi" picks
    // the Finnish one.
    for (const auto& c : cases) {
        opened.clear();
        language = QString::fromLatin1(c.language);
        auto model = Make();
        reply->OnNext(Settings());
        model->EndOfLifeButtonClicked();
        ASSERT_EQ(opened.size(), 1u) << c.language;
        EXPECT_EQ(opened[0].url, QString::fromLatin1(c.url)) << c.language;
        EXPECT_EQ(opened[0].parameter, QStringLiteral("otp"));
    }
}

TEST_F(ParkingEndOfLifeVMTest, ATapWithoutSettingsAsksAgainAndOpensOnceTheyArrive) {
    auto model = Make();
    // The error ends the first subject; the answer has to come through the one that the tap's read
    // creates.
    reply->OnError(std::make_exception_ptr(std::runtime_error("offline")));
    ASSERT_FALSE(model->Settings());
    EXPECT_EQ(reads, 1);

    model->EndOfLifeButtonClicked();
    EXPECT_EQ(reads, 2);
    // The tap is remembered rather than lost: nothing opens now, and the settings' arrival opens
    // the page.
    EXPECT_TRUE(opened.empty());

    reply->OnNext(Settings());
    ASSERT_EQ(opened.size(), 1u);
    // Later values only refresh what is kept; they open nothing by themselves.
    reply->OnNext(Settings());
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(ParkingEndOfLifeVMTest, TheNoticeHoldsItsTextAboveItsButton) {
    auto model = Make();
    // No settings have been pushed here, so the content does not depend on them.
    const auto content = model->Content.Value();
    ASSERT_TRUE(content);
    EXPECT_EQ(content->Children.Count(), 2u);
    EXPECT_EQ(content->Spacing.Value(), 39);
    ASSERT_TRUE(model->TitleBarOptions.Value());
    EXPECT_EQ(model->TitleBarOptions.Value()->TitleKey, QStringLiteral("Parking.Title"));
}

}  // namespace
}  // namespace varnholm
