/*
 * Treats a list of toggles as one form field whose value comes from the identifier component
 * beside each toggle. Toggles may arrive before or after creation: earlier ones are only stored
 * and OnCreated subscribes to them, later ones are subscribed to as they are added. Validation
 * asks only whether some toggle is on, not which one.
 */
#include "ui/forms/FormToggleGroupInputController.h"

#include "ui/forms/FieldRules.h"
#include "ui/forms/FormToggleIdentifier.h"

#include "platform/scene/SceneObject.h"

#include <algorithm>

namespace varnholm {
namespace {

const FormToggleIdentifier* IdentifierOf(const widgets::Toggle& toggle) {
    return toggle.Object() ? toggle.Object()->GetComponent<FormToggleIdentifier>() : nullptr;
}

}  // namespace

QVariant FormToggleGroupInputController::GetContent() const {
    for (const auto& toggle : toggles_) {
        if (toggle && toggle->IsOn()) {
            const FormToggleIdentifier* identifier = IdentifierOf(*toggle);
            return identifier ? QVariant(identifier->id) : QVariant();
        }
    }
    return {};
}

void FormToggleGroupInputController::SetContent(const QVariant& value) {
    const QString id = value.toString();
    // The loop switches matching toggles on and never switches others off, so an id that matches
    // nothing leaves the selection as it was.
    for (const auto& toggle : toggles_) {
        const FormToggleIdentifier* identifier = toggle ? IdentifierOf(*toggle) : nullptr;
        if (identifier && identifier->id == id) {
            toggle->SetIsOn(true);
        }
    }
}

void FormToggleGroupInputController::AddToggle(widgets::Toggle* toggle) {
    toggles_.emplace_back(toggle);
    // Without this check a toggle added before creation would be subscribed to twice, here and in
    // OnCreated, and each change would call OnEdit twice.
    if (created_) {
        Watch(toggle);
    }
}

void FormToggleGroupInputController::Clear() {
    toggles_.clear();
    // Drops the subscriptions of the removed toggles; created_ stays set, so toggles added later
    // are watched at once.
    wiring_.Clear();
}

QList<QObject*> FormToggleGroupInputController::TogglesAsObjects() const {
    QList<QObject*> objects;
    for (const auto& toggle : toggles_) {
        objects.append(toggle.get());
    }
    return objects;
}

void FormToggleGroupInputController::SetTogglesFromObjects(const QList<QObject*>& toggles) {
    Clear();
    for (QObject* object : toggles) {
        // The cast yields null for a null entry or an object of another type, and such entries are
        // skipped.
        if (auto* toggle = qobject_cast<widgets::Toggle*>(object)) {
            AddToggle(toggle);
        }
    }
}

FormFieldValidationResult::Ptr FormToggleGroupInputController::ValidateInternal() {
    const bool anyOn = std::any_of(toggles_.begin(), toggles_.end(), [](const auto& t) { return t && t->IsOn(); });
    return FieldRules::ValidateToggleGroup(anyOn, IsRequired, ShouldValidate);
}

void FormToggleGroupInputController::Reset() {
    // A group that insists on one toggle being on lets go of it only through the group.
    if (toggleGroup_) {
        toggleGroup_->SetAllTogglesOff(true);
    }
    // Runs after the group call as well, so toggles are also switched off when no group is set.
    for (const auto& toggle : toggles_) {
        if (toggle) {
            toggle->SetIsOn(false);
        }
    }
}

void FormToggleGroupInputController::OnCreated() {
    created_ = true;
    for (const auto& toggle : toggles_) {
        Watch(toggle.get());
    }
}

void FormToggleGroupInputController::Watch(widgets::Toggle* toggle) {
    if (!toggle) {
        return;
    }
    toggle->ValueChanged().Subscribe(wiring_, [this](const bool&) {
        if (ValidatesOnEdit()) {
            OnEdit();
        }
    });
}

}  // namespace varnholm
