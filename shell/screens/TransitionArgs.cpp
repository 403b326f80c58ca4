/*
 * Stores a transition's end time and passes it to the view manager when there is one.
 */
#include "shell/screens/TransitionArgs.h"

#include "shell/navigation/ViewManager.h"

namespace varnholm {

void TransitionArgs::SetFinishedTime(double time) {
    finishedTime_ = time;
    if (const auto manager = ViewManager::Instance()) {
        manager->AddTransition(time);
    }
}

}  // namespace varnholm
