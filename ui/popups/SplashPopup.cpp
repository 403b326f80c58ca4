#include "ui/popups/SplashPopup.h"

#include "ui/controls/ButtonControlViewModel.h"
#include "ui/styles/ColorDefinitions.h"

#include "shell/binding/ViewFactory.h"
#include "shell/navigation/ViewManager.h"
#include "shell/util/AsyncResult.h"

#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Templates.h"

namespace varnholm {

void SplashPopup::SetBindingsOverride(rx::CompositeDisposable& bindings) {
    SplashPopupVM& vm = *ViewModel();
    vm.BackgroundColorName.Subscribe(bindings, [this](const ColorName& color) {
        if (color != ColorName::Undefined) {
            _panel->SetColor(ColorDefinitions::Instance().GetColor(color));
        }
    });
    vm.Content.Subscribe(bindings, [this](const std::shared_ptr<StackLayoutViewModel>& stack) { Build(stack); });
    bindings.Add(rx::Disposable([this] { Clear(); }));
}

void SplashPopup::Clear() {
    for (const auto& object : built_) {
        if (object) {
            object->Destroy();
        }
    }
    built_.clear();
}

void SplashPopup::Build(const std::shared_ptr<StackLayoutViewModel>& stack) {
    Clear();
    const auto navigation = ViewManager::Instance();
    scene::Scene* scene = GetScene();
    if (!stack || !navigation || !scene) {
        return;
    }
    // Texts take the column's width; buttons sit centred in rows of their own width.
    for (const ViewModelPtr& child : stack->Children.Items()) {
        const auto row = std::dynamic_pointer_cast<StackLayoutViewModel>(child);
        if (!row && !std::dynamic_pointer_cast<ButtonControlViewModel>(child)) {
            if (scene::SceneObject* object = navigation->ViewFactory().Instantiate(child, _column)) {
                built_.append(object);
            }
            continue;
        }
        scene::SceneObject* rowObject = scene->GetTemplates().Instantiate(_rowTemplate, _column);
        if (!rowObject) {
            continue;
        }
        built_.append(rowObject);
        const std::vector<ViewModelPtr> items = row ? row->Children.Items() : std::vector<ViewModelPtr>{child};
        for (const ViewModelPtr& item : items) {
            navigation->ViewFactory().Instantiate(item, rowObject);
        }
    }
}

AsyncHandle<> SplashPopup::OpenAnimation() {
    return AsyncResult<>::CompletedResult();
}

AsyncHandle<> SplashPopup::CloseAnimation() {
    return AsyncResult<>::CompletedResult();
}

}  // namespace varnholm
