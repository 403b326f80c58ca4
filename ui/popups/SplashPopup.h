#pragma once

#include "ui/popups/SplashPopupVM.h"

#include "platform/scene/ScenePtr.h"
#include "shell/binding/CustomControl.h"
#include "shell/popups/IPopupViewModel.h"

#include "platform/widgets/Picture.h"

#include <QList>

namespace varnholm {

/// The view of a splash popup: a coloured panel holding its stack of labels and buttons, over a
/// dimmed screen. The panel lays the stack out in its own column, so that the texts' and buttons'
/// own fitters are the only ones that size them. It opens and closes at once.
class SplashPopup : public CustomControl<SplashPopupVM>, public IPopupControl {
    Q_OBJECT
    Q_PROPERTY(varnholm::widgets::Picture* panel MEMBER _panel REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* column MEMBER _column REQUIRED)
    Q_PROPERTY(QString rowTemplate MEMBER _rowTemplate REQUIRED)

public:
    AsyncHandle<> OpenAnimation() override;
    AsyncHandle<> CloseAnimation() override;

protected:
    void SetBindingsOverride(rx::CompositeDisposable& bindings) override;

private:
    widgets::Picture* _panel = nullptr;
    /// Builds each child of the stack in the panel's own column; a nested stack becomes a row.
    void Build(const std::shared_ptr<StackLayoutViewModel>& stack);
    void Clear();

    scene::SceneObject* _column = nullptr;
    QString _rowTemplate;
    QList<scene::ScenePtr<scene::SceneObject>> built_;
};

}  // namespace varnholm
