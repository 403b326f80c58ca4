/*
 * Counts each request to leave the foreground and, when minimiseForReal_ is set, minimises the
 * visible top-level windows.
 */
#include "platform/device/desktop/DesktopAppLifecycle.h"

#include <QGuiApplication>
#include <QWindow>

namespace varnholm::device {

void DesktopAppLifecycle::MoveToBackground() {
    ++moves_;
    if (!minimiseForReal_) {
        return;
    }
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        // Hidden windows are skipped because showMinimized would also make them visible.
        if (window->isVisible()) {
            window->showMinimized();
        }
    }
}

}  // namespace varnholm::device
