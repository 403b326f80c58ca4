/*
 * Switches a view's object on or off during the call itself; the returned stream merely reports an
 * immediate finish to whoever subscribes.
 */
#include "shell/screens/View.h"

#include "platform/scene/SceneObject.h"
#include "shell/screens/TransitionLibrary.h"

namespace varnholm {

rx::Observable<TransitionArgs> View::TransitionIn() {
    if (Object()) {
        Object()->SetActive(true);
    }
    return TransitionLibrary::ImmediateTransition();
}

rx::Observable<TransitionArgs> View::TransitionOut() {
    if (Object()) {
        Object()->SetActive(false);
    }
    return TransitionLibrary::ImmediateTransition();
}

}  // namespace varnholm
