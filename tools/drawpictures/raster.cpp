/*
 * Pixel and colour helpers for the picture tool. mix moves each channel part of the way towards a
 * target, rounding each step. blendPixel mixes a pixel's current colour towards a new one by the
 * shape's coverage. RoundedSquare and Stroke each decide whether a sample point lies inside their
 * shape.
 */
#include "raster.h"

#include <algorithm>
#include <cmath>

namespace {

int mixChannel(int from, int to, double t)
{
    // For example, from 0 to 255 with t 0.5: 127.5 rounds to 128.
    return from + static_cast<int>(std::lround((to - from) * t));
}

double squaredDistanceToSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF ab = b - a;
    const double length2 = QPointF::dotProduct(ab, ab);
    // Projects p onto the segment and clamps the result to its ends. A segment of zero length
    // measures the distance to a.
    const double t
        = length2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / length2, 0.0, 1.0) : 0.0;
    const QPointF d = p - (a + t * ab);
    return QPointF::dotProduct(d, d);
}

} // namespace

Rgb mix(Rgb from, Rgb to, double t)
{
    return {mixChannel(from.r, to.r, t), mixChannel(from.g, to.g, t), mixChannel(from.b, to.b, t)};
}

QImage blankPicture(int width, int height, Rgb colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(qRgb(colour.r, colour.g, colour.b));
    return image;
}

Rgb pixelAt(const QImage &image, int x, int y)
{
    const QRgb p = image.pixel(x, y);
    return {qRed(p), qGreen(p), qBlue(p)};
}

void setPixel(QImage &image, int x, int y, Rgb colour)
{
    image.setPixel(x, y, qRgb(colour.r, colour.g, colour.b));
}

void blendPixel(QImage &image, int x, int y, Rgb colour, double coverage)
{
    setPixel(image, x, y, mix(pixelAt(image, x, y), colour, coverage));
}

// Clamps the point into the inner square between radius and size − radius. The point is inside
// when it lies within radius of that clamped point. Inside the inner cross one offset is 0, and
// the box test is half-open.
bool RoundedSquare::operator()(double px, double py) const
{
    const double near = radius;
    const double far = size - radius;
    const double dx = px - topLeft.x() - std::clamp(px - topLeft.x(), near, far);
    const double dy = py - topLeft.y() - std::clamp(py - topLeft.y(), near, far);
    const bool withinBox = px >= topLeft.x() && px < topLeft.x() + size && py >= topLeft.y()
        && py < topLeft.y() + size;
    return withinBox && dx * dx + dy * dy <= radius * radius;
}

bool Stroke::operator()(double px, double py) const
{
    const double limit = halfWidth * halfWidth;
    // A polyline of fewer than two points covers nothing.
    for (qsizetype i = 1; i < points.size(); ++i) {
        if (squaredDistanceToSegment({px, py}, points[i - 1], points[i]) <= limit)
            return true;
    }
    return false;
}
