/*
 * Checks how a form's submit notifications bring up the shared progress, success and failure
 * screens and set them up. The view model announces the start and then the outcome, and the
 * presenter bound to it opens the matching screen with keys built from the form's name. The
 * screens come from the fixture's map, keyed by presenter type, so a second form can meet the ones
 * that the first left behind.
 */
#include "tests/ui/forms/ResultScreensFixture.h"
#include "ui/forms/FormPresenterBase.h"

namespace varnholm {
namespace {

class PromoCodeVM : public FormPresenterBaseVM {
public:
    explicit PromoCodeVM(const LocalizationPackage& texts) : FormPresenterBaseVM(QStringLiteral("PromoCode"), texts) {}
    // Sends the start and the outcome in one call, so both have been announced before the harness
    // settles.
    void Submit(bool succeed) {
        NotifySubmitStarted();
        succeed ? NotifySubmitSucceeded() : NotifySubmitFailed();
    }
};

class PromoCodePresenter : public FormPresenterBase<PromoCodeVM> {};

class FormPresenterBaseTest : public testing::ResultScreensFixture {
protected:
    PromoCodePresenter* MakeForm(const std::shared_ptr<PromoCodeVM>& vm) {
        scene::SceneObject* object = harness_.NewObject(QStringLiteral("PromoCodeForm"));
        auto* form = new PromoCodePresenter;
        object->AttachComponent(form);
        form->SetAnalyticsName(QStringLiteral("Promo code"));
        form->SetViewModel(vm);
        return form;
    }
};

TEST_F(FormPresenterBaseTest, ResultScreensOutliveTheFormThatUsedThem) {
    auto vm = std::make_shared<PromoCodeVM>(texts_);
    int failures = 0;
    vm->FailCallback = [&] { ++failures; };
    PromoCodePresenter* form = MakeForm(vm);
    vm->Submit(false);
    harness_.Settle();
    FailPresenter* fail = form->GetFailPresenter();
    ASSERT_NE(fail, nullptr);
    EXPECT_EQ(fail->TitleTextKey(), QStringLiteral("PromoCode.FailPresenter.Title"));
    EXPECT_EQ(fail->AnalyticsName(), QStringLiteral("Promo code Fail"));
    EXPECT_TRUE(fail->Object()->IsSelfActive());

    // QPointer turns null when its object is deleted, so the checks after Destroy can tell a
    // deleted screen from a living one without reading freed memory.
    QPointer<scene::SceneObject> failObject = fail->Object();
    QPointer<scene::SceneObject> progressObject = screens_[&ProgressPresenter::staticMetaObject];
    form->Object()->Destroy();
    harness_.Settle();
    ASSERT_TRUE(failObject);  // still shown, and still shared
    EXPECT_FALSE(failObject->IsDestroyed());
    EXPECT_TRUE(progressObject && !progressObject->IsDestroyed());

    // A second form fetches the same screens anew and configures them for itself.
    auto second = std::make_shared<PromoCodeVM>(texts_);
    // The callback does nothing, but it is set, and that is what HasPendingCallback reports below.
    second->SuccessCallback = [] {};
    PromoCodePresenter* next = MakeForm(second);
    second->Submit(true);
    harness_.Settle();
    SuccessPresenter* success = next->GetSuccessPresenter();
    EXPECT_EQ(success->TitleTextKey(), QStringLiteral("PromoCode.SuccessPresenter.Title"));
    EXPECT_TRUE(success->HasPendingCallback());
}

TEST_F(FormPresenterBaseTest, DescriptionsWithoutATextStayAbsent) {
    PromoCodeVM vm(texts_);
    // The description key is an empty optional when there is no text for it, while the title key
    // is formed from the name given to the view model.
    EXPECT_FALSE(vm.FailDescriptionTextKey.Value().has_value());
    EXPECT_EQ(vm.SuccessTitleTextKey.Value(), QStringLiteral("PromoCode.SuccessPresenter.Title"));
}

}  // namespace
}  // namespace varnholm
