#pragma once

#include <QImage>
#include <QPointF>
#include <QRect>

// Pictures are drawn with plain arithmetic rather than QPainter, so that the same source
// gives the same bytes with any Qt version, font set or CPU.
struct Rgb
{
    int r = 0;
    int g = 0;
    int b = 0;
};

Rgb mix(Rgb from, Rgb to, double t);
QImage blankPicture(int width, int height, Rgb colour);
Rgb pixelAt(const QImage &image, int x, int y);
void setPixel(QImage &image, int x, int y, Rgb colour);
void blendPixel(QImage &image, int x, int y, Rgb colour, double coverage);

// Fraction of pixel (x, y) inside the shape, from a 4 x 4 grid of samples.
template <typename Shape> double coverage(int x, int y, const Shape &inside)
{
    int hits = 0;
    for (int j = 0; j < 4; ++j) {
        for (int i = 0; i < 4; ++i)
            hits += inside(x + (i + 0.5) / 4, y + (j + 0.5) / 4) ? 1 : 0;
    }
    return hits / 16.0;
}

// Blends colourAt(x, y) over every pixel of bounds by how much of it the shape covers.
template <typename Shape, typename Colour>
void paintShape(QImage &image, const QRect &bounds, const Shape &inside, const Colour &colourAt)
{
    for (int y = bounds.top(); y <= bounds.bottom(); ++y) {
        for (int x = bounds.left(); x <= bounds.right(); ++x) {
            const double covered = coverage(x, y, inside);
            if (covered > 0)
                blendPixel(image, x, y, colourAt(x, y), covered);
        }
    }
}

struct RoundedSquare
{
    QPointF topLeft;
    double size = 0;
    double radius = 0;
    bool operator()(double px, double py) const;
};

// A pen stroke of the given half width along a polyline.
struct Stroke
{
    QList<QPointF> points;
    double halfWidth = 0;
    bool operator()(double px, double py) const;
};
