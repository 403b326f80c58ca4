/*
 * Moves a value along a path at even speed by measuring the path before the movement starts. Begin
 * joins the start and the waypoints, then fills samples_ and lengths_, which share their indexes:
 * a point on the path and the distance travelled up to it. Advance turns time into a share of the
 * duration, and PointAt turns that share into a distance and looks it up. Without a preceding
 * Begin there are no samples, and PointAt gives the zero vector.
 */
#include "platform/tween/PathTween.h"

#include <algorithm>

namespace varnholm::tween {

// The resolution is kept at 1 or more because Begin divides by it and needs at least one sample
// per segment.
PathTween::PathTween(std::function<QVector3D()> get, std::function<void(const QVector3D&)> set,
                     std::vector<QVector3D> waypoints, Seconds duration, PathType type, int resolution)
    : get_(std::move(get)),
      set_(std::move(set)),
      waypoints_(std::move(waypoints)),
      duration_(duration),
      type_(type),
      resolution_(std::max(resolution, 1)) {}

void PathTween::Begin() {
    points_.clear();
    // The start is read now, not at construction, so the path leaves from the value current at
    // this moment. Without a getter the first waypoint is the start, and the first segment has no
    // length.
    points_.push_back(get_ ? get_() : (waypoints_.empty() ? QVector3D() : waypoints_.front()));
    points_.insert(points_.end(), waypoints_.begin(), waypoints_.end());
    samples_.clear();
    lengths_.clear();
    samples_.push_back(points_.front());
    lengths_.push_back(0);
    // A straight segment is exact with its end point alone; a curve is approximated by
    // `resolution_` short chords.
    const int steps = type_ == PathType::Linear ? 1 : resolution_;
    for (std::size_t segment = 0; segment + 1 < points_.size(); ++segment) {
        for (int step = 1; step <= steps; ++step) {
            const QVector3D next = Sample(segment, static_cast<double>(step) / steps);
            lengths_.push_back(lengths_.back() + (next - samples_.back()).length());
            samples_.push_back(next);
        }
    }
}

QVector3D PathTween::Sample(std::size_t segment, double t) const {
    const QVector3D& p1 = points_[segment];
    const QVector3D& p2 = points_[segment + 1];
    if (type_ == PathType::Linear) {
        return p1 + (p2 - p1) * static_cast<float>(t);
    }
    // The ends repeat their own point, so that the curve starts and stops on them.
    const QVector3D& p0 = segment == 0 ? p1 : points_[segment - 1];
    const QVector3D& p3 = segment + 2 < points_.size() ? points_[segment + 2] : p2;
    const auto u = static_cast<float>(t);
    const float u2 = u * u;
    const float u3 = u2 * u;
    // A Catmull-Rom curve: it passes through p1 at u = 0 and p2 at u = 1, while p0 and p3 only
    // shape the tangents there.
    return 0.5f * ((2.0f * p1) + (-p0 + p2) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2 +
                   (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * u3);
}

QVector3D PathTween::PointAt(double t) const {
    // A path without length has nothing to divide, so its last point is returned.
    if (samples_.size() < 2 || lengths_.back() <= 0) {
        return samples_.empty() ? QVector3D() : samples_.back();
    }
    // Shares outside 0..1 are held at the ends of the path.
    const double target = std::clamp(t, 0.0, 1.0) * lengths_.back();
    const auto upper = std::lower_bound(lengths_.begin(), lengths_.end(), target);
    // A target of 0 finds entry 0, which has no predecessor, so the index starts at 1.
    const auto index = static_cast<std::size_t>(std::max<std::ptrdiff_t>(1, upper - lengths_.begin()));
    if (index >= samples_.size()) {
        return samples_.back();
    }
    const double span = lengths_[index] - lengths_[index - 1];
    // With lengths 0, 4, 10 and t = 0.7 the target is 7, the index 2 and the share (7 - 4) / 6 =
    // 0.5. The guard covers a first segment without length.
    const double share = span <= 0 ? 1.0 : (target - lengths_[index - 1]) / span;
    return samples_[index - 1] + (samples_[index] - samples_[index - 1]) * static_cast<float>(share);
}

void PathTween::Advance(Seconds, Seconds to, bool) {
    // A duration of zero or less goes straight to the end of the path.
    const double t = duration_.count() <= 0 ? 1.0 : to / duration_;
    if (set_) {
        // The copy keeps the function alive if the call itself leads to ReleaseTargets.
        const auto set = set_;
        set(PointAt(t));
    }
}

void PathTween::ReleaseTargets() {
    // Drops whatever the two functions captured; a later Advance then sets nothing.
    get_ = nullptr;
    set_ = nullptr;
}

std::shared_ptr<PathTween> Path(std::function<QVector3D()> get, std::function<void(const QVector3D&)> set,
                                std::vector<QVector3D> waypoints, Seconds duration, PathType type, int resolution) {
    return std::make_shared<PathTween>(std::move(get), std::move(set), std::move(waypoints), duration, type,
                                       resolution);
}

}  // namespace varnholm::tween
