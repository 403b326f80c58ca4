#pragma once

#include "platform/scene/Component.h"
#include "platform/widgets/Picture.h"

namespace varnholm {

/// A thin bar under the map's status text: a stripe that runs while loading, red after a failure.
class MapProgressBar : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(varnholm::scene::SceneObject* stripe MEMBER stripe_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::Picture* stripePicture MEMBER stripePicture_ REQUIRED)

public:
    static constexpr double SecondsPerRun = 1.2;

    void SetIndeterminate();
    void Stop();
    void SetError();
    bool IsRunning() const { return running_; }

protected:
    void OnFrame(const scene::FrameInfo& frame) override;

private:
    scene::SceneObject* stripe_ = nullptr;
    widgets::Picture* stripePicture_ = nullptr;
    bool running_ = false;
    double phase_ = 0;
};

}  // namespace varnholm
