#pragma once

#include <QPointF>
#include <QString>
#include <QTime>

#include <optional>
#include <vector>

namespace varnholm {

/// The geometry of the forecast graph: a uniform Catmull-Rom curve through one point per half
/// hour, with a lead-in from far left and a lead-out to far right, floored at the base height.
/// Forecast k stands for k × 30 minutes after midnight.
class CatmullRomCurve {
public:
    /// Waiting times above this are drawn at it and labelled "20+ min".
    static constexpr double MaxValue = 20;

    struct Settings {
        int resolution = 20;
        double graphHeight = 69;
        double heightOffset = 40;
        double leftPadding = 512;
        double rightPadding = 512;
        double widthDistance = 87;
    };

    /// Samples and marker positions of one drawing; values that are not numbers count as 0.
    CatmullRomCurve(const std::vector<double>& values, Settings settings);
    CatmullRomCurve(const std::vector<double>& values) : CatmullRomCurve(values, Settings()) {}

    const std::vector<QPointF>& Samples() const { return samples_; }
    const std::vector<QPointF>& Markers() const { return markers_; }
    double Scale() const { return scale_; }

    /// The horizontal offset that brings a time of day to the left edge. The minutes count
    /// backwards, as the drawn graph has always done: 14:30 shows the 13:30 point first.
    double ScrollOffsetForHour(const QTime& time) const;
    /// Where the boarding indicator stands on the curve; none past the drawn samples.
    std::optional<QPointF> BoardingPoint(const QTime& boarding) const;

    /// "{0} min" with the minutes rounded half to even, or "20+ min" above the maximum.
    static QString ConvertToTimeLabel(double averageWaitingTime);
    static QPointF Point(const QPointF& p0, const QPointF& p1, const QPointF& p2, const QPointF& p3, double t);

private:
    Settings settings_;
    double scale_ = 1;
    std::vector<QPointF> samples_;
    std::vector<QPointF> markers_;
};

}  // namespace varnholm
