#pragma once

#include "tests/ui/support/ControlKitFixture.h"
#include "ui/progress/FailPresenter.h"
#include "ui/progress/ProgressPresenter.h"
#include "ui/progress/SuccessPresenter.h"

#include <QPointer>

#include <map>

namespace varnholm::testing {

/// The control kit with the progress, success and failure screens that a form opens, each built
/// from its template the first time the form asks for it.
class ResultScreensFixture : public ControlKitFixture {
protected:
    ResultScreensFixture() { viewManager_->SetEnvironment(ResultScreens()); }

    /// A navigation environment that finds those screens; a test adds what else it watches.
    ViewManager::Environment ResultScreens() {
        ViewManager::Environment environment;
        environment.getPresenter = [this](PresenterType type) -> IPresenter* {
            static const std::map<PresenterType, QString> paths{
                {&SuccessPresenter::staticMetaObject, QStringLiteral("screens/SuccessPresenter")},
                {&FailPresenter::staticMetaObject, QStringLiteral("screens/FailPresenter")},
                {&ProgressPresenter::staticMetaObject, QStringLiteral("screens/ProgressPresenter")}};
            auto& object = screens_[type];
            if (!object) {
                object = Instantiate(paths.at(type));
            }
            for (scene::Component* component : object->Components()) {
                if (auto* presenter = dynamic_cast<IPresenter*>(component)) {
                    return presenter;
                }
            }
            return nullptr;
        };
        return environment;
    }

    std::map<PresenterType, QPointer<scene::SceneObject>> screens_;
};

}  // namespace varnholm::testing
