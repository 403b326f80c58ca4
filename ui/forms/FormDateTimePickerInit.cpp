/*
 * Sets up the date-time field on the same object when this component starts, measuring its default
 * and bounds from one reading of the current time.
 */
#include "ui/forms/FormDateTimePickerInit.h"

#include "ui/forms/FormDateTimeInputController.h"

#include "services/time/TimeManager.h"
#include "shell/util/ManagerRegistry.h"

#include "platform/scene/Scene.h"
#include "platform/time/Clock.h"

namespace varnholm {

void FormDateTimePickerInit::OnStarted() {
    ManagerRegistry* registry = ManagerRegistry::Current();
    const auto time = registry ? registry->Find<TimeManager>() : nullptr;
    // Without a registry or a TimeManager, the scene's own clock is converted to airport time.
    const QDateTime now = time ? time->ServerTime() : TimeManager::UTCToVarnholmTime(GetScene()->GetClock().UtcNow());
    InitFrom(now);
}

void FormDateTimePickerInit::InitFrom(const QDateTime& now) {
    auto* field = GetComponent<FormDateTimeInputController>();
    if (!field) {
        return;
    }
    // Init must come first: the field's reset builds the wheels from the bounds stored there.
    field->Init(DefaultOffset.From(now), MinimumOffset.From(now), MaximumOffset.From(now));
    field->ResetField();
}

}  // namespace varnholm
