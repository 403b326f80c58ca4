/*
 * Maps the list's scroll position to a row of dots. Showing the component subscribes to scrolling
 * and paints once; each scroll then passes through Follow, which picks a cell, to Set, which
 * updates the dots. Set remembers the last dot count and lit dot, so most small scrolls end early.
 * Hiding drops the subscription.
 */
#include "ui/behaviours/ScrollPositionDisplay.h"

#include "ui/behaviours/ScrollPositionDots.h"

#include "platform/scene/Scene.h"
#include "platform/scene/Templates.h"
#include "platform/widgets/Graphic.h"

#include <algorithm>

namespace varnholm {
namespace {

/// The dots watch the cell a little below the list's top edge, where the reader's eye rests.
constexpr double kWatchOffset = 200;

}  // namespace

void ScrollPositionDisplay::OnShown() {
    // The list reports each scroll, so the dots follow it without polling every frame.
    scrolling_ = list_->Scrolled().Subscribe([this](const double&) { Follow(false); });
    // Forced, so the dots are repainted on showing even when count and lit dot equal the
    // remembered ones.
    Follow(true);
}

void ScrollPositionDisplay::OnHidden() {
    scrolling_.Dispose();
}

void ScrollPositionDisplay::Follow(bool force) {
    const int cell = list_->GetCellViewIndexAtPosition(list_->ScrollPosition() + kWatchOffset);
    // A negative index from the list becomes 0.
    Set(std::max(0, cell), force);
}

int ScrollPositionDisplay::VisibleDots() const {
    return static_cast<int>(
        std::count_if(dots_.begin(), dots_.end(), [](const auto& dot) { return dot && dot->IsSelfActive(); }));
}

void ScrollPositionDisplay::Set(int dataIndex, bool forceUpdate) {
    const int cells = list_->NumberOfCells();
    const int count = ScrollPositionDots::DotCount(cells);
    // With 20 cells there are 7 dots: cell 10 lights dot 3, cell 18 lights dot 18 + 7 - 20 = 5.
    const int active = ScrollPositionDots::ActiveDot(dataIndex, cells);
    if (!forceUpdate && count == dotCount_ && active == activeDot_) {
        return;
    }
    dotCount_ = count;
    // A single dot would show no position, so a list of one cell hides them all.
    if (count < 2) {
        for (const auto& dot : dots_) {
            if (dot) {
                dot->SetActive(false);
            }
        }
        activeDot_ = active;
        return;
    }
    // Runs over the larger of needed and made: going from 7 to 5 hides dots 5 and 6 and keeps them
    // for reuse.
    for (int i = 0; i < std::max(count, static_cast<int>(dots_.size())); ++i) {
        if (i >= count) {
            if (dots_[i]) {
                dots_[i]->SetActive(false);
            }
            continue;
        }
        if (i >= dots_.size()) {
            scene::SceneObject* dot =
                GetScene() ? GetScene()->GetTemplates().Instantiate(dotTemplate_, Object()) : nullptr;
            // Appended even when null, so that list index and dot number stay equal; later steps
            // skip null entries.
            dots_.append(dot);
        }
        if (dots_[i]) {
            dots_[i]->SetActive(true);
        }
    }
    for (int i = 0; i < count; ++i) {
        if (dots_[i]) {
            if (auto* graphic = dots_[i]->GetComponent<widgets::Graphic>()) {
                graphic->SetColor(i == active ? visibleColor_ : notVisibleColor_);
            }
        }
    }
    activeDot_ = active;
}

}  // namespace varnholm
