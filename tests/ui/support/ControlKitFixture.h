#pragma once

#include "app/ControlKit.h"

#include "shell/binding/ViewFactory.h"

#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Templates.h"
#include "tests/support/SceneHarness.h"

#include <gtest/gtest.h>

namespace varnholm::testing {

/// A scene with the app's real templates and the control kit's view factory.
class ControlKitFixture : public ::testing::Test {
protected:
    ControlKitFixture() : harness_(QSize(375, 667), QUrl(QStringLiteral("qrc:/templates/"))) {
        RegisterControlKitQmlTypes();
        factory_.SetTemplates(&harness_.GetScene().GetTemplates());
        RegisterControlKitMappings(factory_);
    }

    /// Builds the control of a view model on the canvas and lets the layout settle.
    scene::SceneObject* Build(const ViewModelPtr& viewModel, scene::SceneObject* parent = nullptr) {
        scene::SceneObject* object = factory_.Instantiate(viewModel, parent ? parent : harness_.Root());
        harness_.Settle();
        return object;
    }

    SceneHarness harness_;
    ViewFactory factory_;
};

}  // namespace varnholm::testing
