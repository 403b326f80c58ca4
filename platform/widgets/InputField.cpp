/*
 * A Qt Quick TextInput does the editing, while the scene's Selection decides which field is in
 * use. text_ is the field's own copy: SetText filters a value and writes it to the input, and
 * OnItemTextEdited takes the user's edits back and reports them through valueChanged_.
 * ActivateInputField and DeactivateInputField go through the Selection; focused_ then changes in
 * OnSelect and OnDeselect. Settings made before OnCreated are kept and applied once the input
 * exists.
 */
#include "platform/widgets/InputField.h"

#include "platform/scene/Scene.h"
#include "platform/scene/Selection.h"
#include "platform/scene/Templates.h"
#include "platform/widgets/TextElement.h"

#include <QFont>
#include <QQuickItem>

namespace varnholm::widgets {

namespace {

// Values of Qt Quick's TextInput enums, set through the item's properties.
constexpr int kEchoNormal = 0;
constexpr int kEchoPassword = 2;

// The hints shape the on-screen keyboard and do not keep other characters out; that is the
// filter's part.
Qt::InputMethodHints HintsFor(InputField::ContentType type) {
    switch (type) {
    case InputField::Standard: return Qt::ImhNone;
    case InputField::Autocorrected: return Qt::ImhNone;
    case InputField::IntegerNumber: return Qt::ImhDigitsOnly;
    case InputField::DecimalNumber: return Qt::ImhFormattedNumbersOnly;
    case InputField::Alphanumeric: return Qt::ImhPreferLatin | Qt::ImhNoPredictiveText;
    case InputField::Name: return Qt::ImhNoPredictiveText;
    case InputField::EmailAddress: return Qt::ImhEmailCharactersOnly | Qt::ImhNoAutoUppercase;
    case InputField::Password: return Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText;
    case InputField::Pin: return Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhDigitsOnly;
    }
    // The switch has no default, so a compiler can warn when a new type lacks its hints. A value
    // outside the enum ends here.
    return Qt::ImhNone;
}

}  // namespace

void InputField::SetText(const QString& text) {
    const QString filtered = filter_->Filter(text);
    // The input is compared as well as text_: if the two differ, the text has to be written again
    // even though text_ already matches.
    if (filtered == text_ && (!input_ || input_->property("text").toString() == filtered)) {
        return;
    }
    text_ = filtered;
    if (input_) {
        // TextInput sends textEdited for the user's edits and not for a property write, so text
        // set from code does not reach valueChanged_.
        input_->setProperty("text", text_);
    }
    UpdatePlaceholder();
    emit textChanged();
}

QString InputField::DisplayText() const {
    // For a password or PIN this is the row of mask characters, while text_ holds the real text.
    return input_ ? input_->property("displayText").toString() : text_;
}

void InputField::SetContentType(ContentType type) {
    if (contentType_ != type) {
        contentType_ = type;
        ApplyContentType();
        emit changed();
    }
}

void InputField::SetCharacterValidation(CharacterValidation validation) {
    filter_->SetValidation(validation);
    // Sends the present text through the changed filter, so the new rule also applies to what is
    // already there. The regex and limit setters do the same.
    SetText(text_);
    emit changed();
}

void InputField::SetRegex(const QString& pattern) {
    regex_ = pattern;
    filter_->SetRegex(pattern);
    SetText(text_);
    emit changed();
}

void InputField::SetCharacterLimit(int limit) {
    filter_->SetCharacterLimit(limit);
    SetText(text_);
    emit changed();
}

void InputField::SetReadOnly(bool readOnly) {
    if (readOnly_ == readOnly) {
        return;
    }
    readOnly_ = readOnly;
    if (readOnly) {
        // readOnly_ is already set, so a handler that runs as the edit ends cannot activate the
        // field again.
        DeactivateInputField();
    }
    if (input_) {
        input_->setProperty("readOnly", readOnly);
    }
    emit changed();
}

void InputField::SetFontSize(double pixels) {
    fontSize_ = pixels;
    ApplyFont();
    emit changed();
}

void InputField::SetTextColor(const QColor& color) {
    textColor_ = color;
    ApplyFont();
    emit changed();
}

void InputField::SetFontFamily(const QString& family) {
    fontFamily_ = family;
    ApplyFont();
}

void InputField::SetTextMargins(const QMarginsF& margins) {
    margins_ = margins;
    ApplyGeometry();
}

void InputField::SetPlaceholder(TextElement* placeholder) {
    placeholder_ = placeholder;
    UpdatePlaceholder();
}

bool InputField::IsFocused() const {
    return focused_;
}

void InputField::ActivateInputField() {
    if (scene::Scene* scene = GetScene(); scene && !readOnly_ && IsShown()) {
        scene->GetSelection().Select(Object());
    }
}

void InputField::DeactivateInputField() {
    if (scene::Scene* scene = GetScene(); scene && scene->GetSelection().Current() == Object()) {
        scene->GetSelection().Select(nullptr);
    } else if (focused_) {
        // The selection is elsewhere or the scene is gone, yet the field still counts as focused:
        // the edit is ended directly so that endEdit_ is still sent.
        OnDeselect();
    }
}

void InputField::OnSelect() {
    Selectable::OnSelect();
    // A read-only field can be selected but gets no cursor, and selecting a focused field again
    // does not report focus twice.
    if (readOnly_ || focused_ || !input_) {
        return;
    }
    // Set before the focus call, which raises activeFocusChanged: OnItemFocusChanged would
    // otherwise see an unfocused field and activate it once more.
    focused_ = true;
    input_->forceActiveFocus(Qt::MouseFocusReason);
    input_->setProperty("cursorPosition", text_.size());
    UpdatePlaceholder();
    focusChanged_.OnNext(true);
}

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    if (!focused_) {
        return;
    }
    // Cleared before the handlers run, so a nested call stops at the check above and one edit
    // sends endEdit_ once.
    focused_ = false;
    if (input_) {
        input_->setFocus(false);
    }
    UpdatePlaceholder();
    endEdit_.OnNext(text_);
    focusChanged_.OnNext(false);
}

void InputField::OnCreated() {
    scene::Scene* scene = GetScene();
    input_ = scene->GetTemplates().CreateQtItem(QStringLiteral("TextInput"), Object());
    if (!input_) {
        return;
    }
    // Taps reach the field's own object, which selects it; the input only edits.
    input_->setAcceptedMouseButtons(Qt::NoButton);
    input_->setProperty("activeFocusOnPress", false);
    input_->setProperty("clip", true);
    input_->setProperty("verticalAlignment", int(Qt::AlignVCenter));
    input_->setProperty("selectionColor", QColor(0, 116, 242));
    // The same filter object serves SetText, so typed text and text set from code follow the same
    // rules.
    input_->setProperty("validator", QVariant::fromValue(static_cast<QValidator*>(filter_)));
    input_->setProperty("readOnly", readOnly_);
    input_->setProperty("text", text_);
    // The input is known here as a plain QQuickItem, so its signals are found by name at run time;
    // a misspelt name would fail there and not in the build.
    connect(input_, SIGNAL(textEdited()), this, SLOT(OnItemTextEdited()));
    connect(input_, SIGNAL(accepted()), this, SLOT(OnItemAccepted()));
    connect(input_, SIGNAL(activeFocusChanged(bool)), this, SLOT(OnItemFocusChanged()));
    ApplyContentType();
    ApplyFont();
    ApplyGeometry();
    UpdatePlaceholder();
}

void InputField::OnHidden() {
    Selectable::OnHidden();
    // Hiding a field in use ends its edit in the usual way, with endEdit_ and the focus change.
    DeactivateInputField();
}

void InputField::OnItemTextEdited() {
    const QString text = input_->property("text").toString();
    if (text == text_) {
        return;
    }
    text_ = text;
    UpdatePlaceholder();
    emit textChanged();
    valueChanged_.OnNext(text_);
}

void InputField::OnItemAccepted() {
    // Enter leaves through the selection, so the text goes out by endEdit_. With a validator set,
    // TextInput sends accepted when the validator finds the text acceptable.
    DeactivateInputField();
}

void InputField::OnItemFocusChanged() {
    // Focus that arrives from the keyboard (Tab) selects the field like a tap does.
    if (input_ && input_->hasActiveFocus() && !focused_) {
        ActivateInputField();
    }
}

void InputField::ApplyContentType() {
    if (!input_) {
        return;
    }
    const bool masked = contentType_ == Password || contentType_ == Pin;
    input_->setProperty("echoMode", masked ? kEchoPassword : kEchoNormal);
    input_->setProperty("inputMethodHints", int(HintsFor(contentType_)));
}

void InputField::ApplyFont() {
    if (!input_) {
        return;
    }
    QFont font(fontFamily_);
    // QFont needs a pixel size above zero: 0.4 rounds to 0 and is raised to 1.
    font.setPixelSize(std::max(1, int(std::lround(fontSize_))));
    input_->setProperty("font", font);
    input_->setProperty("color", textColor_);
}

void InputField::ApplyGeometry() {
    if (input_ && Object()) {
        // The margins are the input's padding, not a smaller input: text that scrolls out of the
        // way runs on into the margin and is cut at the field's edge, not in mid-air where the
        // text starts (a long password's first dot halved 12 units inside the box).
        input_->setPosition(QPointF(0, 0));
        input_->setSize(Object()->size());
        input_->setProperty("leftPadding", margins_.left());
        input_->setProperty("rightPadding", margins_.right());
        input_->setProperty("topPadding", margins_.top());
        input_->setProperty("bottomPadding", margins_.bottom());
    }
}

void InputField::UpdatePlaceholder() {
    if (TextElement* placeholder = placeholder_.get()) {
        // Depends on the text and not on focus, so the placeholder stays in an empty field while
        // the cursor is in it.
        placeholder->SetEnabled(text_.isEmpty());
    }
}

}  // namespace varnholm::widgets
