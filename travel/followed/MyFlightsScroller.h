/*
 * Keeps the carousel's cards and dots next to the scene parts that show them. The template
 * supplies those parts through properties, held as plain pointers, while cards, dots and the
 * current card are held through ScenePtr. Cards enter and leave through AddFlight and
 * RemoveFlight, drags arrive through OnDrag and OnEndDrag, and Snap and ScrollToFlight move the
 * carousel from code. Running work is held in three disposables, two of which take one entry at a
 * time.
 */
#pragma once

#include "platform/layout/LayoutElement.h"
#include "platform/layout/StackLayoutGroup.h"
#include "platform/rx/Disposable.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/scene/ScenePtr.h"
#include "platform/widgets/ScrollRect.h"
#include "travel/followed/FlightDetailsCardView.h"

#include <QColor>
#include <QList>

#include <deque>

namespace varnholm {

/// A sideways carousel of up to five followed-flight cards that snaps a page at a time, with one
/// dot per card. Scrolling collapses the card in view.
class MyFlightsScroller : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(varnholm::scene::CanvasGroup* canvasGroup MEMBER _canvasGroup REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* scrollParent MEMBER _scrollParent REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* content MEMBER _content REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* cellRoot MEMBER _cellRoot REQUIRED)
    Q_PROPERTY(varnholm::widgets::ScrollRect* scrollRect MEMBER _scrollRect REQUIRED)
    Q_PROPERTY(varnholm::layout::HorizontalOrVerticalLayoutGroup* layout MEMBER _layout REQUIRED)
    Q_PROPERTY(varnholm::layout::LayoutElement* layoutElement MEMBER _layoutElement REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* addMyFlight MEMBER _addMyFlight REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* listIndicatorRoot MEMBER _listIndicatorRoot REQUIRED)
    Q_PROPERTY(QString indicatorTemplate MEMBER _indicatorTemplate REQUIRED)
    Q_PROPERTY(QColor currentCellColor MEMBER _currentCellColor)
    Q_PROPERTY(QColor inactiveCellColor MEMBER _inactiveCellColor)

public:
    static constexpr int MaxCellCount = 5;
    // The size of one card. Five cards side by side take 5 * 343 = 1715 units of width before any
    // spacing or padding.
    static constexpr double _cellWidth = 343;
    static constexpr double _cellHeight = 190;
    static constexpr double _snapTime = 0.3;
    static constexpr double _speedThreshold = 8;
    static constexpr int _scrollFrames = 5;

    /// Grows or shrinks to the card in view, then rebuilds the dots.
    void Init();
    int CurrentIndex() const;
    void SetHeight(double height);
    void UpdateIndicatorAmount();
    void Snap(int index);
    void SetInteractability(bool interactable);
    void FreezeIfOneCell();
    void ScrollToFlight(const QString& tag);
    void UserScrolled(QPointF position);
    void UpdateIndicator(int index);
    void ResetContentSize(int count);
    double GetContentWidthForChildren(int count) const;
    void SetAsLast(FlightDetailsCardView* card);
    /// A new card from the template while fewer than five are held, else the one at `expectedIndex`.
    FlightDetailsCardView* AddFlight(const QString& cardTemplate, int expectedIndex);
    void RemoveFlight(FlightDetailsCardView* card);
    /// A horizontal drag step, and the drag's end.
    void OnDrag(double deltaX);
    void OnEndDrag();

    QList<FlightDetailsCardView*> Flights() const;
    int IndicatorCount() const { return static_cast<int>(_indicators.size()); }
    int HighlightedIndicator() const;

protected:
    void OnCreated() override;
    void OnDestroying() override;

private:
    double PageWidth() const;

    scene::CanvasGroup* _canvasGroup = nullptr;
    scene::SceneObject* _scrollParent = nullptr;
    scene::SceneObject* _content = nullptr;
    scene::SceneObject* _cellRoot = nullptr;
    widgets::ScrollRect* _scrollRect = nullptr;
    layout::HorizontalOrVerticalLayoutGroup* _layout = nullptr;
    layout::LayoutElement* _layoutElement = nullptr;
    scene::SceneObject* _addMyFlight = nullptr;
    scene::SceneObject* _listIndicatorRoot = nullptr;
    QString _indicatorTemplate;
    // Defaults for a template that sets no colours: these two properties, unlike the rest, are not
    // REQUIRED.
    QColor _currentCellColor = QColor(0, 116, 242);
    QColor _inactiveCellColor = QColor(213, 221, 232);

    // Starts at 0 although no card is held yet, so the index alone does not prove that `flights_`
    // has an entry there.
    int _currentIndex = 0;
    QList<scene::ScenePtr<FlightDetailsCardView>> flights_;
    QList<scene::ScenePtr<scene::SceneObject>> _indicators;
    // Names the card itself, not its place: if card 0 of three is removed, the card at 2 moves to
    // 1, but this still points to the same card.
    scene::ScenePtr<FlightDetailsCardView> _currentFlight;
    // A deque can take a new speed at one end and drop the oldest at the other without moving the
    // rest.
    std::deque<double> _scrollSpeeds;
    scene::ScenePtr<scene::SceneObject> _currentIndicator;
    rx::CompositeDisposable life_;
    // Setting a new entry disposes of the one before it. Kept apart from `height_`, so replacing
    // one leaves the other running.
    rx::SerialDisposable snap_;
    rx::SerialDisposable height_;
};

}  // namespace varnholm
