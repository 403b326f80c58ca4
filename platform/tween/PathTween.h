#pragma once

#include "platform/tween/Tween.h"

#include <QVector3D>

#include <functional>
#include <memory>
#include <vector>

namespace varnholm::tween {

enum class PathType {
    Linear,      ///< straight lines between the points
    CatmullRom,  ///< a smooth curve through every point
};

/// Moves a point from where it stands at the start through `waypoints`, at an even speed along
/// the whole path. A curved path is measured with `resolution` samples between two points.
class PathTween final : public Tween {
public:
    PathTween(std::function<QVector3D()> get, std::function<void(const QVector3D&)> set,
              std::vector<QVector3D> waypoints, Seconds duration, PathType type, int resolution);

    /// The point a share `t` of the way along the path, by length.
    QVector3D PointAt(double t) const;

protected:
    Seconds LoopDuration() const override { return duration_; }
    void Begin() override;
    void Advance(Seconds from, Seconds to, bool restarted) override;
    void ReleaseTargets() override;

private:
    QVector3D Sample(std::size_t segment, double t) const;

    std::function<QVector3D()> get_;
    std::function<void(const QVector3D&)> set_;
    std::vector<QVector3D> waypoints_;
    Seconds duration_;
    PathType type_;
    int resolution_;
    std::vector<QVector3D> points_;  // start and waypoints
    std::vector<QVector3D> samples_;
    std::vector<double> lengths_;  // path length up to each sample
};

/// A path tween of the point read by `get` and written by `set`.
std::shared_ptr<PathTween> Path(std::function<QVector3D()> get, std::function<void(const QVector3D&)> set,
                                std::vector<QVector3D> waypoints, Seconds duration, PathType type = PathType::Linear,
                                int resolution = 10);

}  // namespace varnholm::tween
