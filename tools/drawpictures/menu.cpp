#include "lettering.h"
#include "pictures.h"
#include "raster.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kWidth = 123;
constexpr int kHeight = 37;
constexpr Rgb kCream {255, 240, 224};
constexpr Rgb kViolet {96, 48, 207};
constexpr Rgb kRedderViolet {111, 48, 207};
constexpr Rgb kBevelInner {63, 24, 112};
constexpr Rgb kBevelOuter {32, 16, 64};
constexpr Rgb kGlint {208, 176, 255};
constexpr Rgb kLetterGrey {192, 192, 192};
constexpr double kRightBevel = 4;
constexpr double kBottomBevel = 6;

// The bar leans right: its left edge runs from x 11 on the top row to x 0 on row 32, then
// rounds back in to x 2 on the bottom row. Both edges are given at pixel-centre heights.
double leftEdge(double y)
{
    if (y <= 32.5)
        return 11 - 11 * (y - 1.5) / 31;
    return 2 * (y - 32.5) / 4;
}

double rightEdge(double y)
{
    return 121 - 10 * (y - 1.5) / 35;
}

// Edges are smoothed across, not down, so each row starts and ends where the design puts it.
bool inBar(double x, double y)
{
    const double row = std::floor(y) + 0.5;
    return row >= 1 && row < kHeight && x >= leftEdge(row) && x < rightEdge(row);
}

// Blotches two pixels across, chosen by a fixed hash so the picture never changes.
Rgb mottledViolet(int x, int y)
{
    const unsigned cell
        = static_cast<unsigned>(x / 2) * 73856093u ^ static_cast<unsigned>(y / 2) * 19349663u;
    return (cell >> 7) % 3 == 0 ? kRedderViolet : kViolet;
}

Rgb withGlint(Rgb base, int x, int y)
{
    constexpr double cx = 13.5;
    constexpr double cy = 2.5;
    constexpr double radius2 = 36;
    const double d2 = (x + 0.5 - cx) * (x + 0.5 - cx) + (y + 0.5 - cy) * (y + 0.5 - cy);
    return d2 < radius2 ? mix(base, kGlint, 1 - d2 / radius2) : base;
}

Rgb barColour(int x, int y)
{
    const double fromRight = rightEdge(y + 0.5) - (x + 0.5);
    const double fromBottom = kHeight - (y + 0.5);
    const double depth = std::min(fromRight / kRightBevel, fromBottom / kBottomBevel);
    if (depth < 1)
        return mix(kBevelOuter, kBevelInner, std::max(depth, 0.0));
    return withGlint(mottledViolet(x, y), x, y);
}

} // namespace

QImage drawMenu()
{
    QImage image = blankPicture(kWidth, kHeight, kCream);
    paintShape(image, image.rect(), inBar, barColour);
    paintMenuWord(image, QRect(33, 8, 55, 14), kLetterGrey);
    return image;
}
