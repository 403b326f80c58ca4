/*
 * Turns a ScrollRect's free dragging into whole pages. ArrangePages lays the active children out
 * in a row and places the content at the current page. Buttons, ChangePage and the end of a drag
 * all lead to GlideTo, which moves the content over several frames and reports the new page.
 * currentPage_ is the page being headed for, so it changes when a glide starts.
 */
#include "platform/widgets/SnappingPager.h"

#include "platform/scene/FrameLoop.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/ScrollRect.h"

#include <cmath>

namespace varnholm::widgets {

using scene::SceneObject;

namespace {
constexpr double kGlideSeconds = 0.3;
/// A release faster than this (units per second) is a swipe.
constexpr double kSwipeSpeed = 300;
}  // namespace

// Counts only pages that are active themselves, the same test ArrangePages uses to hand out slots,
// so page numbers and positions agree.
int SnappingPager::PageCount() const {
    const SceneObject* content = scrollRect_ ? scrollRect_->Content() : nullptr;
    int count = 0;
    if (content) {
        for (const SceneObject* page : content->Children()) {
            count += page->IsSelfActive() ? 1 : 0;
        }
    }
    return count;
}

double SnappingPager::PageWidth() const {
    return Object() ? Object()->Size().x() : 0;
}

void SnappingPager::ChangePage(int page) {
    if (page < 0 || page >= PageCount()) {
        return;
    }
    GlideTo(page);
}

void SnappingPager::NextScreen() {
    if (currentPage_ < PageCount() - 1) {
        ChangePage(currentPage_ + 1);
    } else if (submitAfterLastPage_ && submitted_.HasObservers()) {
        submitted_.OnNext(rx::Unit{});
    }
}

void SnappingPager::PreviousScreen() {
    // On page 0 this asks for -1, which ChangePage ignores.
    ChangePage(currentPage_ - 1);
}

void SnappingPager::SetNextButton(Button* button) {
    next_ = button;
    nextClicks_ = button ? button->Clicked().Subscribe([this](const rx::Unit&) { NextScreen(); }) : rx::Disposable();
    UpdateButtons();
}

void SnappingPager::SetPreviousButton(Button* button) {
    previous_ = button;
    previousClicks_ =
        button ? button->Clicked().Subscribe([this](const rx::Unit&) { PreviousScreen(); }) : rx::Disposable();
    UpdateButtons();
}

void SnappingPager::SetSubmitAfterLastPage(bool submit) {
    submitAfterLastPage_ = submit;
    UpdateButtons();
    emit changed();
}

void SnappingPager::UpdateButtons() {
    const bool last = currentPage_ >= PageCount() - 1;
    if (Button* next = next_.get()) {
        next->SetInteractable(!last || (submitAfterLastPage_ && submitted_.HasObservers()));
    }
    if (Button* previous = previous_.get()) {
        previous->SetInteractable(currentPage_ > 0);
    }
}

void SnappingPager::ArrangePages() {
    SceneObject* content = scrollRect_ ? scrollRect_->Content() : nullptr;
    if (!content) {
        return;
    }
    const double width = PageWidth();
    int index = 0;
    for (SceneObject* page : content->Children()) {
        if (!page->IsSelfActive()) {
            continue;
        }
        page->SetAnchors({0, 0}, {0, 1});
        page->SetPivot({0, 0.5});
        page->SetSizeDelta({width, 0});
        // Inactive pages take no slot. With a width of 400, the third active page sits at x 800,
        // and the content at -800 shows it.
        page->SetAnchoredPosition({index * width, 0});
        ++index;
    }
    content->SetAnchors({0, 0}, {0, 1});
    content->SetPivot({0, 0.5});
    content->SetSizeDelta({std::max(1, index) * width, 0});
    // The finger holds the content during a drag, so its position is left alone; OnDragEnded then
    // clamps the page and GlideTo updates the buttons.
    if (scrollRect_->IsDragging()) {
        return;
    }
    // Keeps the page valid after some have gone: on page 2 with two pages left it becomes 1, and
    // with none left 0.
    currentPage_ = std::clamp(currentPage_, 0, std::max(0, index - 1));
    content->SetAnchoredPosition({-currentPage_ * width, 0});
    UpdateButtons();
}

void SnappingPager::GlideTo(int page) {
    SceneObject* content = scrollRect_ ? scrollRect_->Content() : nullptr;
    scene::Scene* scene = GetScene();
    if (!content || !scene) {
        return;
    }
    const bool changed = page != currentPage_;
    currentPage_ = page;
    scrollRect_->StopMovement();
    const double start = content->AnchoredPosition().x();
    const double target = -page * PageWidth();
    // Held by pointer so that the time adds up from frame to frame, even if the callback is
    // copied.
    auto elapsed = std::make_shared<double>(0);
    glide_ = scene->Frames().EveryFrame([this, start, target, elapsed](const scene::FrameInfo& frame) {
        *elapsed += frame.deltaSeconds;
        const double t = std::min(1.0, *elapsed / kGlideSeconds);
        // Starts fast and slows down: halfway through the time, t 0.5 gives 0.875, so a glide from
        // 0 to -400 is already at -350.
        const double eased = 1 - std::pow(1 - t, 3);
        // Repeated on each frame so that the ScrollRect's own motion does not pull against the
        // glide.
        scrollRect_->StopMovement();
        scrollRect_->SetContentPosition(QPointF(start + (target - start) * eased, 0));
        if (t >= 1) {
            glide_.Dispose();
        }
    });
    UpdateButtons();
    // Reported as the glide begins, with the page and buttons already updated; gliding back to the
    // same page reports nothing.
    if (changed) {
        pageChanged_.OnNext(page);
    }
}

void SnappingPager::OnDragEnded() {
    SceneObject* content = scrollRect_ ? scrollRect_->Content() : nullptr;
    const double width = PageWidth();
    // The width divides the position below, so a pager not yet laid out is left alone.
    if (!content || width <= 0) {
        return;
    }
    const double speed = scrollRect_->Velocity().x();
    // Pages moved since the drag began, positive towards the next page. With width 400 on page 1,
    // content at -520 gives 0.3 and turns to page 2, while -480 gives 0.2 and returns to page 1.
    const double moved = -content->AnchoredPosition().x() / width - currentPage_;
    int page = currentPage_;
    // A swipe, or a drag over a quarter of the page, turns exactly one page in its direction.
    if (std::abs(speed) > kSwipeSpeed) {
        // Content moving left has negative speed and brings in the next page.
        page = speed < 0 ? currentPage_ + 1 : currentPage_ - 1;
    } else if (std::abs(moved) > 0.25) {
        page = moved > 0 ? currentPage_ + 1 : currentPage_ - 1;
    }
    // Glides even when the page is unchanged, because the drag has left the content off its slot.
    GlideTo(std::clamp(page, 0, std::max(0, PageCount() - 1)));
}

void SnappingPager::OnCreated() {
    scrollRect_ = GetComponent<ScrollRect>();
    if (!scrollRect_) {
        qWarning("SnappingPager on %s needs a ScrollRect on the same object", qPrintable(Object()->Name()));
        return;
    }
    scrollRect_->SetHorizontal(true);
    scrollRect_->SetVertical(false);
    // Coasting is off because GlideTo decides where the content comes to rest.
    scrollRect_->SetInertia(false);
    dragEnded_ = scrollRect_->DragEnded().Subscribe([this](const rx::Unit&) { OnDragEnded(); });
    // The content has to be set by now for later changes to its children to re-arrange the pages.
    if (SceneObject* content = scrollRect_->Content()) {
        connect(content, &SceneObject::childrenChanged, this, &SnappingPager::ArrangePages);
    }
}

void SnappingPager::OnShown() {
    ArrangePages();
}

void SnappingPager::OnHidden() {
    // The content may stop between two pages; ArrangePages puts it on currentPage_ when the pager
    // is shown again.
    glide_.Dispose();
}

}  // namespace varnholm::widgets
