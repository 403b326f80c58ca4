#pragma once

#include <QColor>
#include <QPointF>
#include <QSizeF>
#include <QVector3D>

namespace varnholm::tween {

/// The value a share `t` of the way from `a` to `b`; `t` may leave 0..1 for curves that overshoot.
inline float Interpolate(float a, float b, double t) {
    return static_cast<float>(a + (b - a) * t);
}

inline double Interpolate(double a, double b, double t) {
    return a + (b - a) * t;
}

inline QPointF Interpolate(const QPointF& a, const QPointF& b, double t) {
    return a + (b - a) * t;
}

inline QSizeF Interpolate(const QSizeF& a, const QSizeF& b, double t) {
    return a + (b - a) * t;
}

inline QVector3D Interpolate(const QVector3D& a, const QVector3D& b, double t) {
    return a + (b - a) * static_cast<float>(t);
}

/// Colours blend each channel, alpha included, in RGB.
inline QColor Interpolate(const QColor& a, const QColor& b, double t) {
    const QColor from = a.toRgb();
    const QColor to = b.toRgb();
    return QColor::fromRgbF(Interpolate(from.redF(), to.redF(), t), Interpolate(from.greenF(), to.greenF(), t),
                            Interpolate(from.blueF(), to.blueF(), t), Interpolate(from.alphaF(), to.alphaF(), t));
}

}  // namespace varnholm::tween
