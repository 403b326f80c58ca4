/*
 * Runs a horizontal strip of flight cards that settles on one card at a time, with a row of dots
 * marking the current one. Scroll events feed OnDrag and UserScrolled, and the end of a drag
 * chooses a page that Snap then moves to. The strip's x is 0 at the first card and falls toward
 * later ones, so page numbers come from -x divided by PageWidth. Snap records the settled page in
 * _currentIndex, while _currentFlight also follows the strip as it scrolls. Adding or removing a
 * card rebuilds the dots from the list of live cards.
 */
#include "travel/followed/MyFlightsScroller.h"

#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Templates.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/ValueTween.h"
#include "platform/widgets/Picture.h"
#include "shell/util/RunningTweens.h"

#include <algorithm>
#include <cmath>

namespace varnholm {
namespace {

// Does nothing for a null dot or one without a Picture, so callers need not check.
void TintDot(scene::SceneObject* dot, const QColor& color) {
    if (auto* picture = dot ? dot->GetComponent<widgets::Picture>() : nullptr) {
        picture->SetColor(color);
    }
}

}  // namespace

void MyFlightsScroller::OnCreated() {
    // A drag's steps are the strip's moves between two readings while the finger is down.
    auto dragging = std::make_shared<bool>(false);
    // Both values are shared pointers because several handlers use them after OnCreated has
    // returned. The drag start resets this one, so the first step leaves out movement from before
    // the finger went down.
    auto last = std::make_shared<double>(_content->AnchoredPosition().x());
    _scrollRect->DragStarted().Subscribe(life_, [dragging, last, this](const rx::Unit&) {
        *dragging = true;
        *last = _content->AnchoredPosition().x();
    });
    // The step is taken before the last position is overwritten: going from -100 to -112 during a
    // drag gives OnDrag(-12). Moves outside a drag still update the position and the current card
    // but add no speed.
    _scrollRect->ValueChanged().Subscribe(life_, [this, dragging, last](const QPointF&) {
        const double x = _content->AnchoredPosition().x();
        if (*dragging) {
            OnDrag(x - *last);
        }
        *last = x;
        UserScrolled(_content->AnchoredPosition());
    });
    _scrollRect->DragEnded().Subscribe(life_, [this, dragging](const rx::Unit&) {
        *dragging = false;
        OnEndDrag();
    });
    _addMyFlight->SetSizeDelta({_cellWidth, _cellHeight});
}

// The handlers in life_ and the completion callback of the snap tween capture this, so they must
// be released before the object goes away.
void MyFlightsScroller::OnDestroying() {
    snap_.Dispose();
    height_.Dispose();
    life_.Dispose();
}

// Distance between the left edges of neighbouring cards. With cells of 300 and a spacing of 20 it
// is 320, the figure used in the examples below.
double MyFlightsScroller::PageWidth() const {
    return _cellWidth + _layout->Spacing();
}

// Leaves out entries whose card is gone, so indices in this class count live cards and may differ
// from positions in flights_. Take a fresh list for each use, as the returned pointers do not own
// the cards.
QList<FlightDetailsCardView*> MyFlightsScroller::Flights() const {
    QList<FlightDetailsCardView*> cards;
    for (const auto& card : flights_) {
        if (card) {
            cards << card.get();
        }
    }
    return cards;
}

// Rounds to the nearest page: x = -500 gives 500 / 320 = 1.56, hence card 2. The clamp covers
// pulling past either end, and an empty strip yields 0, so callers must still compare the result
// with the card count.
int MyFlightsScroller::CurrentIndex() const {
    const int count = static_cast<int>(Flights().size());
    if (count == 0) {
        return 0;
    }
    const int index = static_cast<int>(std::lround(-_content->AnchoredPosition().x() / PageWidth()));
    return std::clamp(index, 0, count - 1);
}

void MyFlightsScroller::UserScrolled(QPointF position) {
    (void)position;
    const QList<FlightDetailsCardView*> cards = Flights();
    if (cards.isEmpty()) {
        return;  // nothing to follow in an empty carousel
    }
    const int index = CurrentIndex();
    // _currentIndex is deliberately left alone here: OnEndDrag measures its one-page limit from
    // the page last snapped to, not from the one under the finger.
    _currentFlight = cards[index];
    if (_currentFlight->IsExpanded()) {
        _currentFlight->Collapse();
    }
    UpdateIndicator(index);
}

void MyFlightsScroller::OnDrag(double deltaX) {
    _scrollSpeeds.push_back(deltaX);
    // Keeps the latest _scrollFrames - 1 steps, so the speed reflects the end of the gesture. With
    // _scrollFrames at 5, a fifth step pushes out the oldest.
    while (_scrollSpeeds.size() > std::size_t(_scrollFrames - 1)) {
        _scrollSpeeds.pop_front();
    }
}

void MyFlightsScroller::OnEndDrag() {
    double average = 0;
    for (const double speed : _scrollSpeeds) {
        average += speed;
    }
    average = _scrollSpeeds.empty() ? 0 : average / double(_scrollSpeeds.size());
    _scrollSpeeds.clear();
    // The sign flips because dragging left makes the steps negative but leads to a later card. An
    // average slower than the threshold adds no page.
    const int fling = std::abs(average) >= _speedThreshold ? (average > 0 ? -1 : 1) : 0;
    const int nearest = static_cast<int>((-_content->AnchoredPosition().x() + PageWidth() / 2) / PageWidth());
    // Limits a gesture to one page. From page 1 with x = -600, nearest is (600 + 160) / 320 = 2
    // after truncation; a fling makes it 3, an offset of 2, which is cut to 1, so the strip lands
    // on page 2.
    const int offset = std::clamp(nearest + fling - _currentIndex, -1, 1);
    const int count = static_cast<int>(Flights().size());
    // The inner max keeps the upper bound at 0 for an empty strip, since std::clamp needs a lower
    // bound no greater than the upper one.
    Snap(std::clamp(_currentIndex + offset, 0, std::max(count - 1, 0)));
}

void MyFlightsScroller::Snap(int index) {
    _currentIndex = index;
    // Stops the leftover scroll motion first, as it would otherwise pull against the tween over
    // the same position.
    _scrollRect->StopMovement();
    // Equals -index * PageWidth(), so index 2 gives -(600 + 40) = -640.
    const double target = -(index * _cellWidth + _layout->Spacing() * index);
    const scene::ScenePtr<scene::SceneObject> strip(_content);
    const auto tweens = RunningTweens();
    if (!tweens) {
        // With no tween manager running the strip jumps straight to the target, and the freeze
        // check that would follow the tween runs at once.
        _content->SetAnchoredPosition({target, _content->AnchoredPosition().y()});
        FreezeIfOneCell();
    } else {
        // The tween goes through a checked scene pointer instead of _content, so a step that comes
        // after the strip is destroyed does nothing. Only x is animated; y is read back and kept.
        auto move = tween::To<double>([strip] { return strip ? strip->AnchoredPosition().x() : 0.0; },
                                      [strip](const double& x) {
                                          if (strip) {
                                              strip->SetAnchoredPosition({x, strip->AnchoredPosition().y()});
                                          }
                                      },
                                      target, tween::Seconds(_snapTime));
        move->OnComplete([this] { FreezeIfOneCell(); });
        snap_.Set(tweens->Play(move));
    }
    const QList<FlightDetailsCardView*> cards = Flights();
    if (index >= 0 && index < cards.size()) {
        _currentFlight = cards[index];
    }
}

void MyFlightsScroller::FreezeIfOneCell() {
    // A single card, or none, leaves nothing to scroll to, so horizontal dragging is turned off;
    // it comes back on at a later snap with two or more cards.
    _scrollRect->SetHorizontal(Flights().size() > 1);
}

void MyFlightsScroller::SetInteractability(bool interactable) {
    _canvasGroup->SetInteractable(interactable);
}

void MyFlightsScroller::SetHeight(double height) {
    const auto tweens = RunningTweens();
    const scene::ScenePtr<layout::LayoutElement> element(_layoutElement);
    if (!tweens) {
        _layoutElement->SetMinHeight(height);
        return;
    }
    // Starts from the current minimum height, so a change made during an earlier tween continues
    // from where that one had got to.
    height_.Set(tweens->Play(tween::To<double>([element] { return element ? element->MinHeight() : 0.0; },
                                               [element](const double& h) {
                                                   if (element) {
                                                       element->SetMinHeight(h);
                                                   }
                                               },
                                               height, tween::Seconds(_snapTime))));
}

void MyFlightsScroller::Init() {
    const QList<FlightDetailsCardView*> cards = Flights();
    const int index = CurrentIndex();
    // CurrentIndex returns 0 for an empty strip, and this test then fails, so the height stays as
    // it was.
    if (index < cards.size()) {
        SetHeight(cards[index]->MeasureIntendedHeight());
    }
    UpdateIndicatorAmount();
}

void MyFlightsScroller::UpdateIndicatorAmount() {
    for (const auto& dot : _indicators) {
        if (dot) {
            dot->Destroy();
        }
    }
    _indicators.clear();
    // Cleared together with the list, so UpdateIndicator does not tint a dot that has just been
    // destroyed.
    _currentIndicator = nullptr;
    const int count = static_cast<int>(Flights().size());
    scene::Scene* scene = GetScene();
    // One card needs no position marker, so dots appear from two cards upwards.
    if (count <= 1 || !scene) {
        return;
    }
    for (int i = 0; i < count; ++i) {
        scene::SceneObject* dot = scene->GetTemplates().Instantiate(_indicatorTemplate, _listIndicatorRoot);
        if (!dot) {
            // Stopping early leaves fewer dots than cards, which the range check in
            // UpdateIndicator tolerates.
            break;
        }
        dot->SetLocalScale({1, 1});
        TintDot(dot, _inactiveCellColor);
        _indicators.append(dot);
    }
    UpdateIndicator(CurrentIndex());
}

void MyFlightsScroller::UpdateIndicator(int index) {
    // The old dot is dimmed before the new one is lit; in the reverse order, choosing the same
    // index twice would leave it dimmed.
    if (_currentIndicator) {
        TintDot(_currentIndicator.get(), _inactiveCellColor);
    }
    if (index >= 0 && index < _indicators.size() && _indicators[index]) {
        TintDot(_indicators[index].get(), _currentCellColor);
        _currentIndicator = _indicators[index];
    }
}

int MyFlightsScroller::HighlightedIndicator() const {
    for (int i = 0; i < _indicators.size(); ++i) {
        // The null test prevents an empty _currentIndicator from matching a dot that is gone. The
        // result is -1 when nothing is highlighted.
        if (_currentIndicator && _indicators[i] == _currentIndicator) {
            return i;
        }
    }
    return -1;
}

double MyFlightsScroller::GetContentWidthForChildren(int count) const {
    // There is one gap fewer than there are cards: three cards with a padding of 10 on each side
    // need 900 + 40 + 20 = 960.
    return count * _cellWidth + _layout->Spacing() * (count - 1) + _layout->PaddingLeft() + _layout->PaddingRight();
}

void MyFlightsScroller::ResetContentSize(int count) {
    _content->SetSizeDelta({GetContentWidthForChildren(count), _cellHeight});
}

FlightDetailsCardView* MyFlightsScroller::AddFlight(const QString& cardTemplate, int expectedIndex) {
    const QList<FlightDetailsCardView*> cards = Flights();
    // A full strip creates nothing and returns the card already at expectedIndex, or null if that
    // index is out of range. The caller may therefore receive a card that already shows a flight.
    if (cards.size() >= MaxCellCount) {
        return expectedIndex >= 0 && expectedIndex < cards.size() ? cards[expectedIndex] : nullptr;
    }
    scene::Scene* scene = GetScene();
    scene::SceneObject* object = scene ? scene->GetTemplates().Instantiate(cardTemplate, _cellRoot) : nullptr;
    auto* card = object ? object->GetComponent<FlightDetailsCardView>() : nullptr;
    if (!card) {
        return nullptr;
    }
    object->SetLocalScale({1, 1});
    object->SetSizeDelta({_cellWidth, _cellHeight});
    // The new card is not in flights_ yet, hence the extra one.
    ResetContentSize(static_cast<int>(cards.size()) + 1);
    // Must come before the dots are rebuilt, because their number is taken from flights_.
    flights_.append(card);
    UpdateIndicatorAmount();
    return card;
}

void MyFlightsScroller::RemoveFlight(FlightDetailsCardView* card) {
    // Drops dead entries along with the given card, so passing null just tidies the list. The
    // card's scene object is not destroyed here.
    flights_.removeIf(
        [card](const scene::ScenePtr<FlightDetailsCardView>& held) { return !held || held.get() == card; });
    UpdateIndicatorAmount();
}

void MyFlightsScroller::ScrollToFlight(const QString& tag) {
    const QList<FlightDetailsCardView*> cards = Flights();
    for (int i = 0; i < cards.size(); ++i) {
        // Cards without a flight are passed over. The first matching tag wins, and without a match
        // the strip stays where it is.
        if (cards[i]->FlightInfo() && cards[i]->FlightInfo()->Tag == tag) {
            Snap(i);
            return;
        }
    }
}

void MyFlightsScroller::SetAsLast(FlightDetailsCardView* card) {
    if (card && card->Object()) {
        card->Object()->SetAsLastSibling();
    }
}

}  // namespace varnholm
