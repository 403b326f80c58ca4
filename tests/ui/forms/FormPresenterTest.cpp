/*
 * Plays through whole forms of several pages: moving forward and back, the step bar, and
 * submission up to the result screen. MakeForm builds the pages through AddPage, which records
 * them in pages, and registers the form with the view manager; Fill and TapNext then work on a
 * page by its index. On submission the form hands its answers to SubmitAction, and the test
 * settles the outcome by sending a value into the answer subject. Screen names reported by the
 * environment are collected in views.
 */
#include "tests/ui/forms/ResultScreensFixture.h"
#include "ui/forms/FormPresenter.h"
#include "ui/forms/FormTextInputController.h"

#include "platform/rx/Subject.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/TextElement.h"

namespace varnholm {
namespace {

/// A form of three one-field pages whose submission the test answers.
class TripDetailsForm : public FormPresenter {
public:
    // The submission stays open until a test sends a value here; false leads to the failure
    // screen.
    rx::Subject<bool> answer;
    QVariantMap submitted;
    int successCallbacks = 0;
    int failCallbacks = 0;

protected:
    void SuccessPresenterCallback() override { ++successCallbacks; }
    void FailPresenterCallback() override { ++failCallbacks; }
    // Keeps a copy of the form data for later checks and returns a stream that has not emitted
    // yet, so the form stays on its progress screen.
    rx::Observable<bool> SubmitAction(const QVariantMap& formData) override {
        submitted = formData;
        return answer.AsObservable();
    }
    // The base of the reported names: a page becomes "Trip details: Page 2" and the failure screen
    // "Trip details Fail".
    QString AnalyticsBaseName() const override { return QStringLiteral("Trip details"); }
};

class FormPresenterTest : public testing::ResultScreensFixture {
protected:
    // The base constructor has already set an environment without a screenView. This one is built
    // anew with the same screen lookup and replaces it. Its lambda captures this, so it must not
    // be called once the fixture is gone.
    FormPresenterTest() {
        ViewManager::Environment environment = ResultScreens();
        environment.screenView = [this](const QString& name) { views.push_back(name); };
        viewManager_->SetEnvironment(environment);
    }

    /// A page holding one required text field and a Next button, as a page template would.
    void AddPage(scene::SceneObject* container, const QString& id) {
        scene::SceneObject* page = harness_.NewObject(id + QStringLiteral("Page"), container);
        page->FillParent();
        scene::SceneObject* field =
            harness_.GetScene().GetTemplates().Instantiate(QStringLiteral("controls/FormTextField"), page);
        field->SetAnchors({0, 1}, {1, 1});
        field->SetAnchoredPosition({0, -80});
        // The template brings its own controller, so the id and the required flag are set on that
        // one instead of on a new component. The id later becomes the key of the answer in the
        // submitted map.
        auto* controller = field->GetComponent<FormTextInputController>();
        controller->Id = id;
        controller->IsRequired = true;
        // TapNext finds the button by this object name, so the two have to change together.
        scene::SceneObject* next = harness_.NewObject(QStringLiteral("Next"), page);
        next->SetAnchors({0, 0}, {1, 0});
        next->SetPivot({0.5, 0});
        next->SetSizeDelta({-32, 48});
        next->SetAnchoredPosition({0, 24});
        next->AddComponent<widgets::Picture>()->SetSource(QStringLiteral("controls/rounded-fill"));
        auto* button = next->AddComponent<widgets::Button>();
        auto* view = new FormPageView;
        view->setProperty("nextButton", QVariant::fromValue(button));
        page->AttachComponent(view);
        pages.push_back(page);
    }

    TripDetailsForm* MakeForm(int pageCount) {
        scene::SceneObject* root = harness_.NewObject(QStringLiteral("TripDetailsForm"));
        root->FillParent();
        scene::SceneObject* container = harness_.NewObject(QStringLiteral("Pages"), root);
        container->FillParent();
        // There are three ids, so pageCount may be at most 3; a larger count would read past the
        // end of the list.
        const QStringList ids{QStringLiteral("name"), QStringLiteral("flight"), QStringLiteral("seat")};
        for (int i = 0; i < pageCount; ++i) {
            AddPage(container, ids[i]);
        }
        // The pages already stand in the container when the form is attached, and the container is
        // handed over before that, so the form can find them from the start.
        auto* form = new TripDetailsForm;
        form->setProperty("pageContainer", QVariant::fromValue(container));
        root->AttachComponent(form);
        viewManager_->AddTopPresenter(form, true);
        harness_.Settle();
        return form;
    }

    // The page index is not checked: it must be below the count given to MakeForm. Return ends the
    // edit before the harness settles.
    void Fill(int page, const QString& text) {
        scene::SceneObject* input = pages[std::size_t(page)]->FindDescendant(QStringLiteral("Input"));
        harness_.Tap(*input);
        harness_.TypeText(text);
        harness_.KeyClick(Qt::Key_Return);
        harness_.Settle();
    }

    void TapNext(int page) {
        harness_.Tap(*pages[std::size_t(page)]->Find(QStringLiteral("Next")));
        harness_.Settle();
    }

    // Active in the hierarchy takes the parents into account too, so a page also counts as hidden
    // when its container or the form is switched off.
    bool Shown(int page) const { return pages[std::size_t(page)]->IsActiveInHierarchy(); }

    std::vector<scene::SceneObject*> pages;
    std::vector<QString> views;
};

TEST_F(FormPresenterTest, PagesMoveOnlyWhenValidAndBackWalksBackThroughThem) {
    TripDetailsForm* form = MakeForm(3);
    ASSERT_NE(form->Indicator(), nullptr);
    EXPECT_EQ(form->Indicator()->StepMarks().size(), 3u);
    // The marks span the indicator from end to end; the track runs from the first mark's middle
    // to the last one's.
    scene::SceneObject* indicator = form->Indicator()->Object();
    // These rectangles are copies taken at this moment. bounds is used again near the end for the
    // last step's name, which relies on the indicator keeping its place.
    const scene::CanvasRect bounds = indicator->WorldRect();
    const scene::CanvasRect start = indicator->FindDescendant(u"StartStep")->WorldRect();
    const scene::CanvasRect end = indicator->FindDescendant(u"EndStep")->WorldRect();
    const scene::CanvasRect track = indicator->FindDescendant(u"Track")->WorldRect();
    EXPECT_NEAR(start.x, bounds.x, 0.5);
    EXPECT_NEAR(end.Right(), bounds.Right(), 0.5);
    EXPECT_NEAR(track.x, start.Center().x(), 0.5);
    EXPECT_NEAR(track.Right(), end.Center().x(), 0.5);
    EXPECT_TRUE(Shown(0));
    EXPECT_TRUE(views.empty());  // the form and its first page report nothing on opening

    // The name is still empty. AddPage does not turn on constantValidation, and the tap on Next
    // gets through: the page is validated, stays in place and shows its error text.
    TapNext(0);
    EXPECT_TRUE(Shown(0));
    EXPECT_NE(harness_.FindVisibleText(QStringLiteral("This field is required.")), nullptr);

    Fill(0, QStringLiteral("Aino Virtanen"));
    TapNext(0);
    EXPECT_FALSE(Shown(0));
    EXPECT_TRUE(Shown(1));
    // Page numbers in the reported names start at one, so the page with index 1 is "Page 2".
    EXPECT_EQ(views, (std::vector<QString>{QStringLiteral("Trip details: Page 2")}));
    // The harness clock is moved on by hand, so that the bar's fill has reached its end value
    // before it is read.
    harness_.Clock().Advance(std::chrono::milliseconds(600));
    harness_.Settle();
    // The fill runs from the first mark to the last: with three steps, index 1 gives 1 / (3 - 1) =
    // 0.5.
    EXPECT_NEAR(form->Indicator()->FillAmount(), 0.5, 1e-6);
    EXPECT_EQ(form->Indicator()->CurrentStep(), 1);
    // The step's name stands centred under the middle mark.
    scene::SceneObject* stepName = harness_.FindVisibleText(QStringLiteral("Step 2"));
    ASSERT_NE(stepName, nullptr);
    const double nameWidth = stepName->GetComponent<widgets::TextElement>()->PreferredWidth();
    const scene::CanvasRect middle = form->Indicator()->StepMarks()[1]->Object()->WorldRect();
    // The middle of the text is worked out from its left edge and half its measured width, because
    // the object's rectangle need not be as wide as the text.
    EXPECT_NEAR(stepName->WorldRect().x + nameWidth / 2, middle.Center().x(), 1);

    Fill(1, QStringLiteral("VH 123"));
    TapNext(1);
    harness_.Clock().Advance(std::chrono::milliseconds(600));
    harness_.Settle();
    // The last step's name ends at the indicator's right edge instead of running past it.
    scene::SceneObject* lastName = harness_.FindVisibleText(QStringLiteral("Step 3"));
    ASSERT_NE(lastName, nullptr);
    const double lastWidth = lastName->GetComponent<widgets::TextElement>()->PreferredWidth();
    EXPECT_NEAR(lastName->WorldRect().x + lastWidth, bounds.Right(), 1);
    // The form is on its third page. Back moves one page at a time and returns true when the form
    // has dealt with it, so two calls lead from index 2 to index 0.
    EXPECT_TRUE(form->OverrideBack(false));
    harness_.Clock().Advance(std::chrono::milliseconds(600));
    harness_.Settle();

    EXPECT_TRUE(form->OverrideBack(false));
    harness_.Settle();
    EXPECT_TRUE(Shown(0));
    EXPECT_EQ(views.back(), QStringLiteral("Trip details: Page 1"));
    EXPECT_FALSE(form->OverrideBack(false));  // from the first page Back leaves the form
    EXPECT_FALSE(form->OverrideBack(true));
}

TEST_F(FormPresenterTest, SubmittingShowsProgressThenTheResultScreen) {
    TripDetailsForm* form = MakeForm(2);
    EXPECT_EQ(form->Indicator(), nullptr);  // two pages need no step bar
    Fill(0, QStringLiteral("Aino Virtanen"));
    TapNext(0);
    Fill(1, QStringLiteral("VH123"));
    // Next on the last page submits instead of moving on. The page is hidden, and the answers of
    // both pages have already reached SubmitAction.
    TapNext(1);
    EXPECT_FALSE(Shown(1));
    EXPECT_EQ(form->submitted.value(QStringLiteral("name")).toString(), QStringLiteral("Aino Virtanen"));
    EXPECT_EQ(form->submitted.value(QStringLiteral("flight")).toString(), QStringLiteral("VH123"));
    ProgressPresenter* progress = form->GetProgressPresenter();
    EXPECT_TRUE(progress->Object()->IsSelfActive());
    // The progress screen keeps a plain name, unlike the failure screen below, whose name starts
    // with the form's own.
    EXPECT_EQ(progress->AnalyticsName(), QStringLiteral("Progress"));

    // This value ends the wait: the progress screen is switched off and the failure screen takes
    // its place.
    form->answer.OnNext(false);
    harness_.Settle();
    FailPresenter* fail = form->GetFailPresenter();
    EXPECT_FALSE(progress->Object()->IsSelfActive());
    EXPECT_TRUE(fail->Object()->IsSelfActive());
    EXPECT_EQ(fail->AnalyticsName(), QStringLiteral("Trip details Fail"));
    harness_.Clock().Advance(std::chrono::seconds(2));
    harness_.Settle();
    harness_.TapText(QStringLiteral("Close"));
    harness_.Settle();
    // Once the screen has been closed, the failure callback has run exactly once and the success
    // callback not at all.
    EXPECT_EQ(form->failCallbacks, 1);
    EXPECT_EQ(form->successCallbacks, 0);
}

}  // namespace
}  // namespace varnholm
