#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ScenePtr.h"
#include "platform/widgets/Shape.h"
#include "services/backend/SecurityModels.h"
#include "travel/security/CatmullRomCurve.h"
#include "travel/security/GraphAreaShading.h"
#include "travel/security/GraphAxis.h"
#include "travel/security/GraphIndicator.h"
#include "travel/security/GraphPoint.h"

#include <QColor>
#include <QDateTime>
#include <QList>

#include <memory>
#include <optional>
#include <vector>

namespace varnholm {

/// The day's security forecast as a smooth curve in a horizontally scrolled strip: the shaded area
/// under it, a labelled marker on every point, the time axis and an optional boarding bar.
/// Forecast k stands for k × 30 minutes after midnight, airport time.
class CatmullRomGraph : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(QString indicatorTemplate MEMBER _indicatorTemplate REQUIRED)
    Q_PROPERTY(varnholm::widgets::Polyline* lineRenderer MEMBER _lineRenderer REQUIRED)
    Q_PROPERTY(varnholm::GraphAreaShading* shading MEMBER _shading REQUIRED)
    Q_PROPERTY(QString pointTemplate MEMBER _pointTemplate REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* pointRoot MEMBER _pointRoot REQUIRED)
    Q_PROPERTY(varnholm::GraphAxis* axis MEMBER _axis REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* content MEMBER Content REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* scrollArea MEMBER _scrollArea REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* graphRect MEMBER _graphRect REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* graphRoot MEMBER _graphRoot REQUIRED)
    Q_PROPERTY(int resolution MEMBER _resolution)
    Q_PROPERTY(double graphHeight MEMBER _graphHeight)
    Q_PROPERTY(double heightOffset MEMBER _heightOffset)
    Q_PROPERTY(double margin MEMBER _margin)
    Q_PROPERTY(double leftPadding MEMBER _leftPadding)
    Q_PROPERTY(double rightPadding MEMBER _rightPadding)
    Q_PROPERTY(double indicatorPosY MEMBER _indicatorPosY)
    Q_PROPERTY(double widthDistance MEMBER WidthDistance)
    Q_PROPERTY(QColor pointLabelColor MEMBER _pointLabelColor)
    Q_PROPERTY(QColor pointColor MEMBER _pointColor)
    Q_PROPERTY(QColor pointOutlineColor MEMBER _pointOutlineColor)
    Q_PROPERTY(bool verticalGraph MEMBER _verticalGraph)

public:
    /// Draws a non-empty list whose waiting times the caller has already rounded.
    void Init(const std::vector<std::shared_ptr<SecurityForecast>>& forecasts);
    /// Brings a time of day to the left edge.
    void ScrollToHour(const QDateTime& d);
    /// Puts the boarding bar at a time of day; none when the drawn day does not reach that time.
    void InitBoardingTimeIndicator(const QDateTime& boarding);
    void ShowGraph(bool shown);
    static QString ConvertToTimeLabel(const SecurityForecast& f);

    scene::SceneObject* ContentObject() const { return Content; }
    double StepWidth() const { return WidthDistance; }
    const std::vector<QPointF>& Samples() const { return _catmullRomPoints; }
    QList<GraphPoint*> Points() const;
    GraphIndicator* BoardingIndicator() const { return _boardingIndicatorInstance.get(); }
    GraphAxis* Axis() const { return _axis; }

protected:
    void OnShown() override;
    void OnHidden() override;

private:
    CatmullRomCurve::Settings CurveSettings() const;
    void FitLine();

    QString _indicatorTemplate;
    widgets::Polyline* _lineRenderer = nullptr;
    GraphAreaShading* _shading = nullptr;
    QString _pointTemplate;
    scene::SceneObject* _pointRoot = nullptr;
    GraphAxis* _axis = nullptr;
    scene::SceneObject* Content = nullptr;
    scene::SceneObject* _scrollArea = nullptr;
    scene::SceneObject* _graphRect = nullptr;
    scene::SceneObject* _graphRoot = nullptr;

    int _resolution = 20;
    double _graphHeight = 69;
    double _heightOffset = 40;
    double _margin = 32;
    double _leftPadding = 512;
    double _rightPadding = 512;
    double _indicatorPosY = 165;
    double WidthDistance = 87;
    QColor _pointLabelColor = Qt::white;
    QColor _pointColor = Qt::black;
    QColor _pointOutlineColor = Qt::white;
    bool _verticalGraph = false;

    QList<scene::ScenePtr<GraphPoint>> _points;
    scene::ScenePtr<GraphIndicator> _boardingIndicatorInstance;
    std::vector<QPointF> _catmullRomPoints;
    std::optional<CatmullRomCurve> curve_;
    std::optional<double> _lastKnownScrollPosition;
};

}  // namespace varnholm
