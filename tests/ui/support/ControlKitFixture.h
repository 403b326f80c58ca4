#pragma once

#include "app/ControlKit.h"
#include "app/ShellQmlTypes.h"

#include "shell/binding/ViewFactory.h"
#include "shell/localisation/LocalizationManager.h"
#include "shell/navigation/ViewManager.h"
#include "shell/util/ManagerRegistry.h"

#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Templates.h"
#include "tests/support/AppTexts.h"
#include "tests/support/SceneHarness.h"

#include <gtest/gtest.h>

namespace varnholm::testing {

/// A scene with the app's real templates and texts, and a navigation manager whose view factory
/// knows the control kit.
class ControlKitFixture : public ::testing::Test {
protected:
    /// `pictureRoot` ":/pictures/" gives the app's own pictures.
    explicit ControlKitFixture(QString pictureRoot = QStringLiteral(":/test-pictures/"))
        : harness_(QSize(375, 667), QUrl(QStringLiteral("qrc:/templates/")), std::move(pictureRoot)) {
        RegisterShellQmlTypes();
        RegisterControlKitQmlTypes();
        registry_.Place(std::make_shared<LocalizationManager>(texts_));
        registry_.Place(viewManager_);
        factory().SetTemplates(&harness_.GetScene().GetTemplates());
        RegisterControlKitMappings(factory());
    }

    ViewFactory& factory() { return viewManager_->ViewFactory(); }

    /// Builds the control of a view model on the canvas and lets the layout settle.
    scene::SceneObject* Build(const ViewModelPtr& viewModel, scene::SceneObject* parent = nullptr) {
        scene::SceneObject* object = factory().Instantiate(viewModel, parent ? parent : harness_.Root());
        harness_.Settle();
        return object;
    }

    /// A screen or other template built as it stands.
    scene::SceneObject* Instantiate(const QString& path) {
        scene::SceneObject* object = harness_.GetScene().GetTemplates().Instantiate(path, harness_.Root());
        harness_.Settle();
        return object;
    }

    SceneHarness harness_;
    ManagerRegistry registry_{harness_.Clock()};
    AppTexts texts_;
    std::shared_ptr<ViewManager> viewManager_ = std::make_shared<ViewManager>(harness_.Clock());
};

}  // namespace varnholm::testing
