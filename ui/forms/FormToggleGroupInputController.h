#pragma once

#include "ui/forms/FormInputController.h"

#include "platform/rx/Disposable.h"
#include "platform/scene/ScenePtr.h"
#include "platform/widgets/Toggle.h"

#include <vector>

namespace varnholm {

/// A choice among toggles (a title, a lane); its value is the id of the first toggle that is on.
class FormToggleGroupInputController : public FormInputController {
    Q_OBJECT
    Q_PROPERTY(varnholm::widgets::ToggleGroup* toggleGroup MEMBER toggleGroup_)
    Q_PROPERTY(QList<QObject*> toggles READ TogglesAsObjects WRITE SetTogglesFromObjects)

public:
    /// The id of the first toggle that is on, or null; a toggle without an identifier reads as null.
    QVariant GetContent() const override;
    /// Switches on every toggle whose identifier carries the id.
    void SetContent(const QVariant& value) override;

    void AddToggle(widgets::Toggle* toggle);
    void Clear();

    QList<QObject*> TogglesAsObjects() const;
    void SetTogglesFromObjects(const QList<QObject*>& toggles);

protected:
    FormFieldValidationResult::Ptr ValidateInternal() override;
    void Reset() override;
    void OnCreated() override;

private:
    void Watch(widgets::Toggle* toggle);

    widgets::ToggleGroup* toggleGroup_ = nullptr;
    std::vector<scene::ScenePtr<widgets::Toggle>> toggles_;
    rx::CompositeDisposable wiring_;
    bool created_ = false;
};

}  // namespace varnholm
