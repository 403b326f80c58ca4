/*
 * Turns half-hourly waiting times into curve samples and marker positions once, in the
 * constructor, and answers later lookups from them. A lead-in point goes in front of the
 * forecasts, so forecast k starts at sample (k + 1) × resolution, and the boarding lookup depends
 * on that shift.
 */
#include "travel/security/CatmullRomCurve.h"

#include <algorithm>
#include <cmath>

namespace varnholm {
namespace {

double Clean(double value) {
    return std::isnan(value) ? 0 : std::min(value, CatmullRomCurve::MaxValue);
}

}  // namespace

QPointF CatmullRomCurve::Point(const QPointF& p0, const QPointF& p1, const QPointF& p2, const QPointF& p3, double t) {
    const double t2 = t * t;
    const double t3 = t2 * t;
    return 0.5 * (2 * p1 + (p2 - p0) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t2 + (-p0 + 3 * p1 - 3 * p2 + p3) * t3);
}

CatmullRomCurve::CatmullRomCurve(const std::vector<double>& values, Settings settings) : settings_(settings) {
    double largest = 0;
    for (const double value : values) {
        largest = std::max(largest, Clean(value));
    }
    // The highest wait fills the graph height: with a maximum of 10 and a height of 69 the scale
    // is 6.9, so a wait of 5 lands at 34.5 + 40 = 74.5. A day of zeros keeps 1, which avoids
    // dividing by zero.
    scale_ = largest > 0 ? settings_.graphHeight / largest : 1;
    std::vector<QPointF> q;
    q.reserve(values.size() + 1);
    for (std::size_t k = 0; k < values.size(); ++k) {
        q.emplace_back(double(k) * settings_.widthDistance, Clean(values[k]) * scale_ + settings_.heightOffset);
    }
    if (q.empty()) {
        return;  // an empty forecast is never drawn
    }
    q.insert(q.begin(), QPointF(q.front().x() - settings_.leftPadding, q.front().y()));
    const std::size_t last = q.size() - 1;
    for (std::size_t i = 0; i <= last; ++i) {
        const QPointF& p1 = q[i];
        const QPointF lead(p1.x() + settings_.rightPadding, p1.y());
        const QPointF p0 = i == 0 ? QPointF(q[0].x() - settings_.widthDistance, q[0].y()) : q[i - 1];
        const QPointF p2 = i == last ? lead : q[i + 1];
        const QPointF p3 = i + 2 > last ? lead : q[i + 2];
        for (int j = 0; j < settings_.resolution; ++j) {
            QPointF sample = Point(p0, p1, p2, p3, double(j) / settings_.resolution);
            sample.setY(std::max(sample.y(), settings_.heightOffset));
            // Point 0 is the lead-in and gets no marker; at j = 0 the curve passes exactly through
            // its point.
            if (j == 0 && i >= 1) {
                markers_.emplace_back(double(i - 1) * settings_.widthDistance, sample.y());
            }
            samples_.push_back(sample);
        }
    }
}

double CatmullRomCurve::ScrollOffsetForHour(const QTime& time) const {
    // 14:30 gives 28 - 1 = 27 steps; 00:30 would give -1 and is held at 0.
    return -std::max(2.0 * time.hour() - time.minute() / 30.0, 0.0) * settings_.widthDistance;
}

std::optional<QPointF> CatmullRomCurve::BoardingPoint(const QTime& boarding) const {
    const double c = (boarding.hour() * 60 + boarding.minute()) / 30.0 * settings_.resolution;
    // Skips the lead-in's samples. At resolution 20, 06:10 gives c = 246.67, so index 266 and a
    // fraction of 0.67 towards the next sample. The check below keeps all four neighbours inside
    // the list.
    const auto index = static_cast<long>(std::floor(c)) + settings_.resolution;
    if (index < 1 || index + 2 >= static_cast<long>(samples_.size())) {
        return std::nullopt;
    }
    const auto at = [this](long i) { return samples_[static_cast<std::size_t>(i)]; };
    QPointF point = Point(at(index - 1), at(index), at(index + 1), at(index + 2), c - std::floor(c));
    point.setY(std::max(point.y(), settings_.heightOffset));
    return point;
}

QString CatmullRomCurve::ConvertToTimeLabel(double averageWaitingTime) {
    const double value = std::isnan(averageWaitingTime) ? 0 : averageWaitingTime;
    // Compared before rounding, so 20.4 reads "20+ min" while exactly 20 reads "20 min".
    if (value > MaxValue) {
        return QStringLiteral("%1+ min").arg(int(MaxValue));
    }
    return QStringLiteral("%1 min").arg(static_cast<int>(std::nearbyint(value)));
}

}  // namespace varnholm
