/*
 * Exercises the path from a view model to a control in the scene: ViewFactory picks a template by
 * the view model's exact type, makes sure that it has its control and hands over the view model,
 * and the control binds to it. CountingControl logs the steps of a rebinding in a static list that
 * the fixture owns, so the order of release and binding can be compared. Further tests cover
 * alignment and visibility, a content host that is replaced by its content, and text and font
 * bindings, which work without the factory.
 */
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Templates.h"
#include "shell/binding/ContentHostControl.h"
#include "shell/binding/CustomControl.h"
#include "shell/binding/ITextViewModel.h"
#include "shell/binding/TextViewExtensions.h"
#include "shell/binding/UIViewExtensions.h"
#include "shell/binding/ViewFactory.h"
#include "shell/localisation/LocalizationPackage.h"
#include "tests/support/SceneHarness.h"

#include "platform/widgets/TextElement.h"

#include <gtest/gtest.h>

#include <QQmlEngine>

#include <map>

namespace varnholm {

class CountingVM : public BaseUIViewModel {
public:
    rx::ReactiveProperty<int> value{0};
};
// Adds nothing. It exists to show that a mapping for the base type is not used for a derived one.
class DerivedCountingVM : public CountingVM {};
class OtherVM : public BaseUIViewModel {};

/// Records every step of its rebinding.
class CountingControl : public CustomControl<CountingVM> {
    Q_OBJECT

public:
    // Static because the controls are created by templates and the factory, which leaves no chance
    // to pass in a list first. Null means that nothing is recorded.
    static inline std::vector<QString>* log = nullptr;
    /// What the last release of bindings found of the control's own members.
    static inline int membersAtRelease = -1;
    // Counts the BindTo calls. It stays 0 when the template already carries the control.
    int boundTo = 0;
    // Starts at -1 so that the property's initial 0, delivered on subscribing, can be told from no
    // delivery.
    int seen = -1;
    // The three elements are a probe: a release that runs while the control is whole finds a size
    // of 3.
    std::vector<int> members{1, 2, 3};

protected:
    void SetBindingsOverride(rx::CompositeDisposable& bindings) override {
        Note("bind");
        ViewModel()->value.Subscribe(bindings, [this](const int& v) { seen = v; });
        bindings.Add(rx::Disposable([] { Note("dispose"); }));
        // Reads a member through this, so it is valid only while the control's own members still
        // exist.
        bindings.Add(rx::Disposable([this] { membersAtRelease = int(members.size()); }));
        // Ties the object's visibility and alignment to the view model, which the alignment test
        // relies on.
        UIViewExtensions::BindAllIUIViewModelProperties(*ViewModel(), Object(), bindings);
    }
    void ClearBindingsOverride() override { Note("clear"); }
    void OnViewModelChanged(const std::shared_ptr<CountingVM>& oldValue,
                            const std::shared_ptr<CountingVM>& newValue) override {
        Note(QStringLiteral("changed %1 %2").arg(oldValue ? "vm" : "null", newValue ? "vm" : "null"));
    }
    void BindTo(scene::SceneObject*) override { ++boundTo; }

private:
    static void Note(const QString& what) {
        if (log) {
            log->push_back(what);
        }
    }
};

class OtherControl : public CustomControl<OtherVM> {
    Q_OBJECT
};

namespace {

using testing::SceneHarness;

void RegisterTypes() {
    // The fixture is constructed for each test, but the static initialiser registers the types
    // once per process. OtherControl is left out, as the factory adds it from code.
    static const bool registered = [] {
        qmlRegisterType<CountingControl>("Varnholm.ShellTests", 1, 0, "CountingControl");
        qmlRegisterType<ContentHostControl>("Varnholm.ShellTests", 1, 0, "ContentHostControl");
        return true;
    }();
    (void)registered;
}

class BindingCoreTest : public ::testing::Test {
protected:
    BindingCoreTest() {
        RegisterTypes();
        CountingControl::log = &log;
        factory.SetTemplates(&harness.GetScene().GetTemplates());
        factory.AddMapping<CountingVM, CountingControl>("shell/CountingControl");
        // This template carries no control, so the factory has to add OtherControl itself.
        factory.AddMapping<OtherVM, OtherControl>("shell/Bare");
    }
    // The log is declared last and so destroyed first, before the harness and its scene. Controls
    // released with the scene would otherwise write to a list that is gone.
    ~BindingCoreTest() override { CountingControl::log = nullptr; }

    SceneHarness harness;
    ViewFactory factory;
    std::vector<QString> log;
};

TEST_F(BindingCoreTest, RebindingReleasesTheOldBindingsBeforeMakingNewOnes) {
    const auto a = std::make_shared<CountingVM>();
    const auto b = std::make_shared<CountingVM>();
    scene::SceneObject* object = factory.Instantiate(a, harness.Root());
    auto* control = object->GetComponent<CountingControl>();
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->boundTo, 0);  // the template carried its control
    control->SetViewModel(a);        // the same view model again: nothing
    log.clear();
    control->SetViewModel(b);
    // The old subscriptions end before the change is announced, and the new ones start after it,
    // so no handler of the old view model can run in between.
    EXPECT_EQ(log, (std::vector<QString>{"clear", "dispose", "changed vm vm", "bind"}));
    a->value.SetValue(5);
    EXPECT_EQ(control->seen, 0);  // A's bindings are gone
    b->value.SetValue(7);
    EXPECT_EQ(control->seen, 7);
    log.clear();
    control->SetViewModel(nullptr);
    // There is no "bind" step, because there is no view model to bind to.
    EXPECT_EQ(log, (std::vector<QString>{"clear", "dispose", "changed vm null"}));
    // A view model of the wrong type is refused by an exception, even when nothing is bound.
    EXPECT_THROW(control->SetUntypedViewModel(std::make_shared<OtherVM>()), std::bad_cast);
    object->Destroy();
}

// A control on an object that never became active was never created; its bindings must still end
// while the control is whole, or their handlers reach members that are already gone.
TEST_F(BindingCoreTest, AControlThatWasNeverShownReleasesItsBindingsWhileItIsWhole) {
    scene::SceneObject* hidden = harness.NewObject(QStringLiteral("Hidden"));
    // Made inactive before the control is added beneath it, so that the control never becomes
    // active.
    hidden->SetActive(false);
    factory.Instantiate(std::make_shared<CountingVM>(), hidden);
    // The value is static and may still hold the result of an earlier test.
    CountingControl::membersAtRelease = -1;
    hidden->Destroy();
    harness.RunFrames();
    EXPECT_EQ(CountingControl::membersAtRelease, 3);
}

TEST_F(BindingCoreTest, FactoryAddsTheControlToABareTemplateAndKeysByExactType) {
    scene::SceneObject* object = factory.Instantiate(std::make_shared<OtherVM>(), harness.Root());
    EXPECT_NE(object->GetComponent<OtherControl>(), nullptr);
    // Only CountingVM is mapped so far, and the lookup does not fall back to the base type.
    EXPECT_THROW(factory.Instantiate(std::make_shared<DerivedCountingVM>(), harness.Root()), std::invalid_argument);
    // Mapping a type twice is an error. The extra parentheses keep the comma between the template
    // arguments from splitting the macro's argument.
    EXPECT_THROW((factory.AddMapping<CountingVM, CountingControl>()), std::invalid_argument);
    // With no path given, the template path is made from the control's class name, as the next
    // check shows.
    factory.AddMapping<DerivedCountingVM, CountingControl>();
    EXPECT_EQ(factory.TemplatePath(typeid(DerivedCountingVM)), "controls/CountingControl");
    // Announced before the call that causes it. The mapping now exists, so this time the exception
    // comes from a template that cannot be found.
    harness.ExpectWarning("controls/CountingControl");
    EXPECT_THROW(factory.Instantiate(std::make_shared<DerivedCountingVM>(), harness.Root()), std::invalid_argument);
    object->Destroy();
}

TEST_F(BindingCoreTest, VisibilityAndAlignmentFollowTheViewModel) {
    const auto vm = std::make_shared<CountingVM>();
    scene::SceneObject* object = factory.Instantiate(vm, harness.Root());
    object->SetAnchoredPosition({3, 4});
    vm->HorizontalAlignment().SetValue(HorizontalAlignment::Stretch);
    vm->VerticalAlignment().SetValue(VerticalAlignment::Stretch);
    // Stretching on both axes spreads the anchors from 0 to 1 and centres the pivot, while the
    // position set earlier is kept.
    EXPECT_EQ(object->AnchorMin(), QPointF(0, 0));
    EXPECT_EQ(object->AnchorMax(), QPointF(1, 1));
    EXPECT_EQ(object->Pivot(), QPointF(0.5, 0.5));
    EXPECT_EQ(object->AnchoredPosition(), QPointF(3, 4));
    vm->HorizontalAlignment().SetValue(HorizontalAlignment::Right);
    // The axes are independent: Right moves the horizontal anchor to 1, and the vertical minimum
    // stays at 0 from the stretch.
    EXPECT_EQ(object->AnchorMin().x(), 1);
    EXPECT_EQ(object->AnchorMin().y(), 0);
    vm->IsVisible().SetValue(false);
    EXPECT_FALSE(object->IsSelfActive());
    object->Destroy();
    vm->IsVisible().SetValue(true);  // nothing happens to a destroyed object
}

TEST_F(BindingCoreTest, ContentHostThatConsumesItselfLeavesTheControlInItsPlace) {
    scene::SceneObject* host = harness.GetScene().GetTemplates().Instantiate("shell/Host", harness.Root());
    ASSERT_NE(host, nullptr);
    auto* slot = host->Find(u"Slot")->GetComponent<ContentHostControl>();
    // The factory has to be there before the view model, since setting the view model is what
    // creates the content.
    slot->SetViewFactory(&factory);
    slot->SetViewModel(std::make_shared<CountingVM>());
    QStringList names;
    for (scene::SceneObject* child : host->Children()) {
        names << child->Name();
    }
    // The slot is gone, and the new object stands at its old position between the siblings, not at
    // the end. The slot pointer is therefore not used after SetViewModel.
    EXPECT_EQ(names, (QStringList{"Before", "Counting", "After"}));
    host->Destroy();
}

class Texts : public LocalizationPackage {
public:
    QString LoadedLanguageCode() const override { return "en"; }
    QString DeviceLanguageCode() const override { return "en"; }
    std::uint64_t Revision() const override { return 0; }
    // Knows a single key. An empty optional, not an empty string, means that the key is missing.
    std::optional<QString> Text(const QString& key) const override {
        return key == "Gate.Title" ? std::optional<QString>("Gate {0}") : std::nullopt;
    }
    void ChangeLanguage(const QString&) override {}
    void AppendLanguageData(const QString&) override {}
};

TEST(TextBindingTest, LiteralWinsKeyResolvesMissingKeyShowsItselfParametersFill) {
    Texts texts;
    BaseTextViewModel vm;
    QString shown = "unset";
    // The result is kept in a variable so that the binding lives through the changes below. The
    // callback runs at once, turning "unset" into an empty text.
    auto binding = TextViewExtensions::BindStrings(vm, texts, [&](const QString& text) { shown = text; });
    EXPECT_EQ(shown, "");
    vm.TextKey().SetValue("Gate.Title");
    EXPECT_EQ(shown, "Gate {0}");  // no parameters: braces stay
    vm.TextParameters().SetValue(QStringList{"B12"});
    EXPECT_EQ(shown, "Gate B12");
    vm.TextKey().SetValue("Missing.Key");
    EXPECT_EQ(shown, "Missing.Key");
    // Emptied first, or "B12" from before would be a candidate for the literal's braces. The
    // missing key is still set, which shows that the literal takes precedence.
    vm.TextParameters().SetValue(QStringList{});
    vm.Text().SetValue(QString("Literal {0}"));
    EXPECT_EQ(shown, "Literal {0}");
}

TEST(TextBindingTest, FontSettingsFollowTheViewModelUntilReleased) {
    testing::SceneHarness harness;
    auto* text = harness.NewObject(QStringLiteral("Label"))->AddComponent<widgets::TextElement>();
    BaseTextViewModel vm;
    vm.FontFamilyPath().SetValue(QStringLiteral("fonts/Inter-SemiBold.otf"));
    vm.FontSize().SetValue(17);
    vm.LineSpacing().SetValue(20);
    vm.TextAlignment().SetValue(TextAlignmentOptions::BottomRight);
    vm.FontStyles().SetValue(FontStyles::Italic | FontStyles::Underline);

    rx::CompositeDisposable bindings;
    TextViewExtensions::BindFontSettings(vm, *text, bindings);
    // Family and weight both come from the file name: "Inter-SemiBold" gives Inter and 600, and
    // "Inter-Medium" below gives 500.
    EXPECT_EQ(text->FontFamily(), "Inter");
    EXPECT_EQ(text->FontWeight(), 600);
    EXPECT_EQ(text->FontSize(), 17);
    EXPECT_EQ(text->LineSpacing(), 20);
    // The single alignment value is split in two, so BottomRight becomes Right and Bottom. Top,
    // used later, names no side and is centred horizontally.
    EXPECT_EQ(text->GetHorizontalAlignment(), widgets::TextElement::Right);
    EXPECT_EQ(text->GetVerticalAlignment(), widgets::TextElement::Bottom);
    EXPECT_EQ(text->FontStyles(), static_cast<int>(FontStyles::Italic | FontStyles::Underline));

    vm.FontFamilyPath().SetValue(QStringLiteral("  "));  // blank: the face stays
    EXPECT_EQ(text->FontWeight(), 600);
    vm.FontFamilyPath().SetValue(QStringLiteral("fonts/Inter-Medium.otf"));
    vm.TextAlignment().SetValue(TextAlignmentOptions::Top);
    EXPECT_EQ(text->FontWeight(), 500);
    EXPECT_EQ(text->GetHorizontalAlignment(), widgets::TextElement::Center);
    EXPECT_EQ(text->GetVerticalAlignment(), widgets::TextElement::Top);

    bindings.Dispose();
    vm.FontSize().SetValue(30);
    vm.FontStyles().SetValue(FontStyles::Normal);
    // After the release the element keeps its last values: the size stays 17 although the view
    // model now says 30, and the italic and underline styles remain.
    EXPECT_EQ(text->FontSize(), 17);
    EXPECT_NE(text->FontStyles(), 0);
}

}  // namespace
}  // namespace varnholm

#include "BindingCoreTest.moc"
