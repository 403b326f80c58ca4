/*
 * Lays one day's forecasts out as a scrollable graph. Init builds the curve, and its samples feed
 * the shading and the line while its markers place the point objects; the axis gets one label per
 * forecast. The curve is kept because the boarding bar is placed from it, so Init has to run
 * before InitBoardingTimeIndicator. Scrolling needs only the settings and moves the content
 * sideways.
 */
#include "travel/security/CatmullRomGraph.h"

#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Templates.h"
#include "travel/common/TravelContext.h"

#include <algorithm>
#include <cmath>

namespace varnholm {
namespace {

QString HoursAndMinutes(const QDateTime& time) {
    const auto context = RunningTravelContext();
    return context ? context->formats.HoursAndMinutesString(time) : time.toString(QStringLiteral("HH:mm"));
}

}  // namespace

CatmullRomCurve::Settings CatmullRomGraph::CurveSettings() const {
    // The values are matched by position to the fields of Settings; nearly all are doubles, so a
    // changed order would still compile.
    return {_resolution, _graphHeight, _heightOffset, _leftPadding, _rightPadding, WidthDistance};
}

QString CatmullRomGraph::ConvertToTimeLabel(const SecurityForecast& f) {
    return CatmullRomCurve::ConvertToTimeLabel(f.averageWaitingTime);
}

void CatmullRomGraph::Init(const std::vector<std::shared_ptr<SecurityForecast>>& forecasts) {
    std::vector<double> values;
    values.reserve(forecasts.size());
    for (const auto& forecast : forecasts) {
        // A null entry counts as 0 instead of being skipped, so that index k keeps standing for
        // the same half hour in values, markers and labels.
        values.push_back(forecast ? double(forecast->averageWaitingTime) : 0.0);
    }
    curve_.emplace(values, CurveSettings());
    _catmullRomPoints = curve_->Samples();

    // The markers of the previous drawing are destroyed first, otherwise a second Init would leave
    // them standing among the new ones.
    for (const auto& point : _points) {
        if (point) {
            point->Object()->Destroy();
        }
    }
    _points.clear();
    scene::Scene* scene = GetScene();
    const auto& markers = curve_->Markers();
    for (std::size_t k = 0; scene && k < markers.size() && k < forecasts.size(); ++k) {
        scene::SceneObject* object = scene->GetTemplates().Instantiate(_pointTemplate, _pointRoot);
        auto* point = object ? object->GetComponent<GraphPoint>() : nullptr;
        if (!point) {
            break;
        }
        const QString label = forecasts[k] ? ConvertToTimeLabel(*forecasts[k]) : QStringLiteral("0 min");
        point->Init(label, _verticalGraph, markers[k], _pointLabelColor, _pointColor, _pointOutlineColor);
        _points.append(point);
    }

    _shading->Init(_catmullRomPoints);
    FitLine();

    QStringList labels;
    for (const auto& forecast : forecasts) {
        // An empty label keeps the place of a null forecast, so later labels do not move forward
        // by half an hour.
        labels << (forecast ? HoursAndMinutes(forecast->MessageTimestampVarnholmTime()) : QString());
    }
    _axis->Init(labels, _verticalGraph);

    // The last sample stops one step short of the lead-out's end. With 48 forecasts and the
    // default settings its x is about 4586; less the right padding that is about 4074, just left
    // of the last point at 4089. One step width on top leaves room for the final half hour.
    const double last = _catmullRomPoints.empty() ? 0 : _catmullRomPoints.back().x();
    Content->SetSizeDelta({last - _rightPadding + WidthDistance + _margin, _graphHeight});
    _graphRect->SetAnchoredPosition({_margin, _graphRect->AnchoredPosition().y()});
    _scrollArea->SetSizeDelta({WidthDistance + last - _rightPadding, _scrollArea->SizeDelta().y()});
}

void CatmullRomGraph::FitLine() {
    // The line draws inside its own rectangle: fit that around the samples, lead-in included.
    QList<QPointF> points;
    if (!_catmullRomPoints.empty()) {
        double left = _catmullRomPoints.front().x();
        double right = left;
        double top = 0;
        for (const QPointF& p : _catmullRomPoints) {
            left = std::min(left, p.x());
            right = std::max(right, p.x());
            top = std::max(top, p.y());
        }
        // One line thickness of room below and above keeps the stroke inside the rectangle at the
        // extremes.
        const double pad = _lineRenderer->Thickness();
        scene::SceneObject* object = _lineRenderer->Object();
        object->SetAnchors({0, 0}, {0, 0});
        object->SetPivot({0, 0});
        object->SetAnchoredPosition({left, -pad});
        object->SetSizeDelta({right - left, top + 2 * pad});
        for (const QPointF& p : _catmullRomPoints) {
            // Each point moves opposite to the rectangle's own position, so the curve stays in
            // place: with left at -512 and a thickness of 4, sample (0, 60) is passed as (512,
            // 64).
            points << QPointF(p.x() - left, p.y() + pad);
        }
    }
    _lineRenderer->SetPoints(points);
}

void CatmullRomGraph::ScrollToHour(const QDateTime& d) {
    // The offset depends only on the step width, so a curve without values is enough and this
    // works before Init.
    const CatmullRomCurve geometry(std::vector<double>{}, CurveSettings());
    Content->SetAnchoredPosition({geometry.ScrollOffsetForHour(d.time()), Content->AnchoredPosition().y()});
}

void CatmullRomGraph::InitBoardingTimeIndicator(const QDateTime& boarding) {
    // The old bar goes before the new position is known, so none stays behind when the new time
    // lies outside the drawn samples.
    if (_boardingIndicatorInstance) {
        _boardingIndicatorInstance->Object()->Destroy();
    }
    _boardingIndicatorInstance = nullptr;
    const std::optional<QPointF> position = curve_ ? curve_->BoardingPoint(boarding.time()) : std::nullopt;
    scene::Scene* scene = GetScene();
    if (!position || !scene) {
        return;
    }
    scene::SceneObject* object = scene->GetTemplates().Instantiate(_indicatorTemplate, _graphRoot);
    auto* indicator = object ? object->GetComponent<GraphIndicator>() : nullptr;
    if (!indicator) {
        return;
    }
    // Both positions share the x on the curve; the second takes its height from _indicatorPosY
    // instead of the curve.
    indicator->Init(QStringLiteral("boarding"), _graphRoot, *position, {position->x(), _indicatorPosY});
    _boardingIndicatorInstance = indicator;
}

void CatmullRomGraph::ShowGraph(bool shown) {
    _shading->Object()->SetActive(shown);
    _lineRenderer->Object()->SetActive(shown);
    _axis->Object()->SetActive(shown);
    // The markers are instantiated under _pointRoot and follow this one switch; the boarding bar
    // sits under _graphRoot and is switched on its own.
    _pointRoot->SetActive(shown);
    if (_boardingIndicatorInstance) {
        _boardingIndicatorInstance->Object()->SetActive(shown);
    }
}

QList<GraphPoint*> CatmullRomGraph::Points() const {
    QList<GraphPoint*> points;
    for (const auto& point : _points) {
        if (point) {
            points << point.get();
        }
    }
    return points;
}

void CatmullRomGraph::OnShown() {
    // Empty until the graph has been hidden once, so the first showing leaves the position alone.
    if (_lastKnownScrollPosition) {
        Content->SetAnchoredPosition({*_lastKnownScrollPosition, Content->AnchoredPosition().y()});
    }
}

void CatmullRomGraph::OnHidden() {
    _lastKnownScrollPosition = Content->AnchoredPosition().x();
}

}  // namespace varnholm
