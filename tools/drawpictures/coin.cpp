/*
 * Draws the 39 × 38 coin picture: a gem on cream, with every pixel within Manhattan distance 14 of
 * (19, 18). drawCoin visits only the pixels of that diamond and asks gemColour for each one.
 * gemColour gives the rim its outline colour and the centre row its girdle colour; every other
 * pixel takes the colour of the first of the ten facet triangles that contains it.
 */
#include "pictures.h"
#include "raster.h"

#include <QPoint>
#include <array>
#include <cstdlib>

namespace {

constexpr Rgb kCream {255, 240, 224};
constexpr Rgb kPaleCyan {207, 255, 255};
constexpr Rgb kWhite {255, 255, 255};
constexpr Rgb kLavender {207, 207, 255};
constexpr Rgb kViolet {159, 152, 255};
constexpr Rgb kMauve {207, 152, 159};
constexpr Rgb kGrey {128, 128, 128};
constexpr Rgb kDarkGrey {112, 119, 112};
constexpr Rgb kSlateBlue {96, 103, 159};
constexpr Rgb kDarkOlive {96, 103, 48};
constexpr Rgb kYellowOlive {159, 152, 48};
constexpr Rgb kGreenOlive {96, 152, 48};

// The gem is a square standing on a corner; its girdle is the row through the centre.
constexpr QPoint kCentre(19, 18);
constexpr int kReach = 14;
constexpr QPoint kTop(19, 4);
constexpr QPoint kBottom(19, 32);
constexpr QPoint kLeft(5, 18);
constexpr QPoint kRight(33, 18);
constexpr QPoint kGirdleMiddle(19, 18);

struct Facet
{
    std::array<QPoint, 3> corners;
    Rgb colour;
};

// Light enters from the upper left, so the crown is pale there and the pavilion darkens
// towards the lower right.
const std::array<Facet, 10> kFacets {{
    {{kTop, kLeft, QPoint(12, 18)}, kPaleCyan},
    {{kTop, QPoint(12, 18), kGirdleMiddle}, kWhite},
    {{kTop, kGirdleMiddle, QPoint(26, 18)}, kLavender},
    {{kTop, QPoint(26, 18), kRight}, kViolet},
    {{kLeft, QPoint(12, 18), kBottom}, kGrey},
    {{QPoint(12, 18), kGirdleMiddle, QPoint(19, 25)}, kMauve},
    {{kGirdleMiddle, QPoint(26, 18), QPoint(19, 25)}, kSlateBlue},
    {{QPoint(12, 18), QPoint(19, 25), kBottom}, kGreenOlive},
    {{QPoint(19, 25), QPoint(26, 18), kBottom}, kYellowOlive},
    {{QPoint(26, 18), kRight, kBottom}, kDarkGrey},
}};

// Sign of the cross product: which side of the line a to b the point p lies on, and 0 when on it.
// For example, a (19,4), b (5,18), p (12,18): −14·14 − 14·(−7) = −98.
int side(QPoint a, QPoint b, QPoint p)
{
    return (b.x() - a.x()) * (p.y() - a.y()) - (b.y() - a.y()) * (p.x() - a.x());
}

// Inside when all three signs agree in either direction, so the corners may be listed either way
// round, and points on an edge count as inside.
bool contains(const Facet &facet, QPoint p)
{
    const auto &[a, b, c] = facet.corners;
    const int ab = side(a, b, p);
    const int bc = side(b, c, p);
    const int ca = side(c, a, p);
    return (ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0);
}

// Rim colours: both tips of the centre row are mauve, the upper half is violet on the left and
// mauve on the right, and the lower half is grey on the left and dark olive on the right. The
// centre column counts as left.
Rgb outlineColour(QPoint p)
{
    if (p.y() == kCentre.y())
        return kMauve;
    if (p.y() < kCentre.y())
        return p.x() <= kCentre.x() ? kViolet : kMauve;
    return p.x() <= kCentre.x() ? kGrey : kDarkOlive;
}

// The girdle catches the light on the left and falls into shade on the right.
Rgb girdleColour(QPoint p)
{
    return p.x() < kCentre.x() ? kMauve : kGrey;
}

// The order matters: the rim is tested before the girdle row, and both before the facets. On a
// shared edge, the earlier facet in kFacets wins.
Rgb gemColour(QPoint p)
{
    const int distance = std::abs(p.x() - kCentre.x()) + std::abs(p.y() - kCentre.y());
    if (distance == kReach)
        return outlineColour(p);
    if (p.y() == kCentre.y())
        return girdleColour(p);
    for (const Facet &facet : kFacets) {
        if (contains(facet, p))
            return facet.colour;
    }
    // Reached only if no facet contains the pixel.
    return kGrey;
}

} // namespace

QImage drawCoin()
{
    QImage image = blankPicture(39, 38, kCream);
    for (int y = kCentre.y() - kReach; y <= kCentre.y() + kReach; ++y) {
        // The diamond's half width shrinks by one per row from the centre. Row 4 has half width 0,
        // just (19, 4); row 18 has half width 14, spanning x 5 to 33.
        const int halfWidth = kReach - std::abs(y - kCentre.y());
        for (int x = kCentre.x() - halfWidth; x <= kCentre.x() + halfWidth; ++x)
            setPixel(image, x, y, gemColour({x, y}));
    }
    return image;
}
