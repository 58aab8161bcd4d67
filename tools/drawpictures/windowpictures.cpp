/*
 * Draws the 461 × 354 window background: a title bar of 27 graded rows, darkening slightly towards
 * the right; a three-pixel frame around the cream client area on the left, right and bottom; and
 * three rounded title-bar buttons. The buttons are blended over what is already there, so
 * paintWindow must run first. The other exported pictures derive from this one: one with the low
 * green bits cleared, and minimise and close cut from it. The dimmed restore button is drawn
 * separately on its own 25 × 25 picture.
 */
#include "pictures.h"
#include "raster.h"

#include <algorithm>
#include <array>
#include <functional>

namespace {

constexpr int kWidth = 461;
constexpr int kHeight = 354;
constexpr int kTitleBarRows = 27;
constexpr int kButtonSize = 21;
constexpr int kButtonTop = 3;
constexpr int kMinimiseLeft = 388;
constexpr int kRestoreLeft = 412;
constexpr int kCloseLeft = 436;
constexpr Rgb kClientCream {255, 247, 224};
constexpr Rgb kWhite {255, 255, 255};
// Outermost first.
constexpr std::array<Rgb, 3> kFrameShades {{{15, 31, 176}, {15, 63, 223}, {0, 64, 239}}};
// From this row down the left edge is lit the other way round.
constexpr int kLeftFrameTurnRow = 191;

using Fill = std::function<Rgb(int x, int y)>;

// Rows 0 to 3 and 23 to 26 are fixed colours. Rows 4 to 13 and 13 to 22 are blends that meet at
// the same colour on row 13. Only rows 0 to 26 are covered.
Rgb titleBarRow(int row)
{
    static const std::array<Rgb, 4> top {
        {{9, 77, 192}, {100, 160, 224}, {100, 160, 224}, {32, 105, 200}}};
    static const std::array<Rgb, 4> bottom {
        {{0, 86, 223}, {0, 77, 209}, {0, 60, 191}, {0, 56, 175}}};
    if (row < 4)
        return top[row];
    if (row <= 13)
        return mix({16, 87, 191}, {0, 66, 192}, (row - 4) / 9.0);
    if (row <= 22)
        return mix({0, 66, 192}, {0, 89, 223}, (row - 13) / 9.0);
    return bottom[row - 23];
}

// The last hundred columns fade slightly towards black, as on the desktop's own title bars.
Rgb titleBarColour(int x, int y)
{
    constexpr int fadeStart = kWidth - 100;
    // Fade grows linearly past column 361. For example, column 460 mixes 0.08 × 99 / 100 ≈ 7.9 %
    // black.
    const double fade = x > fadeStart ? 0.08 * (x - fadeStart) / 100.0 : 0.0;
    return mix(titleBarRow(y), {0, 0, 0}, fade);
}

// The shade comes from the distance to the nearest edge, outermost shade first. At the bottom
// corners the bottom edge wins ties. From row 191 down the left edge is reversed, so column 0
// takes the innermost shade. Only border pixels reach here, so the index stays within 0 to 2.
Rgb frameColour(int x, int y)
{
    const int fromLeft = x;
    const int fromRight = kWidth - 1 - x;
    const int fromBottom = kHeight - 1 - y;
    if (fromBottom <= std::min(fromLeft, fromRight))
        return kFrameShades[fromBottom];
    if (fromLeft < fromRight)
        return kFrameShades[y >= kLeftFrameTurnRow ? 2 - fromLeft : fromLeft];
    return kFrameShades[fromRight];
}

void paintWindow(QImage &image)
{
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // The client area leaves a three-pixel border on the left, right and bottom; there is
            // no top border, since the title bar takes that place.
            const bool inClient = x >= 3 && x < kWidth - 3 && y < kHeight - 3;
            if (y < kTitleBarRows)
                setPixel(image, x, y, titleBarColour(x, y));
            else
                setPixel(image, x, y, inClient ? kClientCream : frameColour(x, y));
        }
    }
}

// A rounded square with a one-pixel border; fill gets coordinates relative to the square.
void paintButton(QImage &image, QPoint topLeft, Rgb border, const Fill &fill)
{
    const QRect bounds(topLeft, QSize(kButtonSize, kButtonSize));
    const RoundedSquare outer {topLeft, kButtonSize, 3.0};
    // One pixel in on every side with a smaller radius, so only a one-pixel ring of the border
    // colour shows.
    const RoundedSquare inner {topLeft + QPointF(1, 1), kButtonSize - 2, 2.0};
    paintShape(image, bounds, outer, [&](int, int) { return border; });
    paintShape(image, bounds, inner,
               [&](int x, int y) { return fill(x - topLeft.x(), y - topLeft.y()); });
}

Fill diagonalGradient(Rgb light, Rgb dark)
{
    // t runs from 0 at the button's top-left pixel to 1 at (20, 20).
    return [=](int x, int y) { return mix(light, dark, (x + y) / (2.0 * (kButtonSize - 1))); };
}

void fillRect(QImage &image, const QRect &rect, const Fill &colourAt)
{
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x)
            setPixel(image, x, y, colourAt(x, y));
    }
}

// A 7 x 7 window outline with a two-pixel title edge; its inside takes the button's fill.
void paintWindowOutline(QImage &image, QPoint topLeft, Rgb colour, const Fill &inside)
{
    fillRect(image, QRect(topLeft, QSize(7, 7)), [=](int, int) { return colour; });
    // The inside covers columns 1 to 5 and rows 2 to 5. This leaves a two-pixel title edge at the
    // top and single-pixel sides and bottom in the outline colour.
    fillRect(image, QRect(topLeft + QPoint(1, 2), QSize(5, 4)), inside);
}

// Two overlapping windows: the lower left one in front. Offsets are from the button's corner.
void paintRestoreSymbol(QImage &image, QPoint button, Rgb colour, const Fill &fill)
{
    // Converts to button-relative coordinates, so the windows' insides continue the button's own
    // gradient.
    const Fill inside = [=](int x, int y) { return fill(x - button.x(), y - button.y()); };
    paintWindowOutline(image, button + QPoint(8, 5), colour, inside);
    paintWindowOutline(image, button + QPoint(5, 8), colour, inside);
}

void paintCloseCross(QImage &image, QPoint button)
{
    const QPointF from = button + QPointF(5.5, 5.5);
    const QPointF to = button + QPointF(15.5, 15.5);
    // Two strokes of half width 1.1 between pixel centres (5.5, 5.5) and (15.5, 15.5), and along
    // the other diagonal.
    const Stroke down {{from, to}, 1.1};
    const Stroke up {{QPointF(to.x(), from.y()), QPointF(from.x(), to.y())}, 1.1};
    const QRect bounds(button, QSize(kButtonSize, kButtonSize));
    paintShape(
        image, bounds, [&](double x, double y) { return down(x, y) || up(x, y); },
        [](int, int) { return kWhite; });
}

void paintTitleBarButtons(QImage &image)
{
    const Fill blue = diagonalGradient({144, 175, 255}, {0, 88, 240});
    const QPoint minimise(kMinimiseLeft, kButtonTop);
    paintButton(image, minimise, kWhite, blue);
    // The minimise bar: a 7 × 3 block placed 5 across and 13 down from the button's corner.
    fillRect(image, QRect(minimise + QPoint(5, 13), QSize(7, 3)), [](int, int) { return kWhite; });

    const QPoint restore(kRestoreLeft, kButtonTop);
    paintButton(image, restore, kWhite, blue);
    paintRestoreSymbol(image, restore, kWhite, blue);

    const QPoint close(kCloseLeft, kButtonTop);
    paintButton(image, close, kWhite, diagonalGradient({239, 160, 144}, {192, 40, 0}));
    paintCloseCross(image, close);
}

Rgb dimmedTitleBar(int y)
{
    // Rows 0 and 1 and rows 23 and 24 are fixed; rows 2 to 22 blend between two blues. This covers
    // all 25 rows of the restore picture.
    static const std::array<Rgb, 4> rows {
        {{31, 79, 160}, {16, 79, 159}, {0, 55, 160}, {0, 39, 143}}};
    if (y < 2)
        return rows[y];
    if (y >= 23)
        return rows[y - 21];
    return mix({0, 40, 128}, {0, 63, 160}, (y - 2) / 20.0);
}

} // namespace

QImage drawBackground()
{
    QImage image = blankPicture(kWidth, kHeight, kClientCream);
    paintWindow(image);
    paintTitleBarButtons(image);
    return image;
}

QImage clearLowGreenBits(const QImage &background)
{
    QImage image = background;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            Rgb colour = pixelAt(image, x, y);
            // Rounds green down to a multiple of 8; for example, 77 becomes 72.
            colour.g &= ~7;
            setPixel(image, x, y, colour);
        }
    }
    return image;
}

QImage cutMinimise(const QImage &background)
{
    // A 25 × 25 cut starting two pixels above and left of the 21-pixel button.
    return background.copy(kMinimiseLeft - 2, kButtonTop - 2, 25, 25);
}

QImage cutClose(const QImage &background)
{
    // A 23-wide, 24-tall cut starting one pixel above and left of the close button.
    return background.copy(kCloseLeft - 1, kButtonTop - 1, 23, 24);
}

QImage drawRestore()
{
    // Starts black, but fillRect then covers every pixel with the dimmed title bar.
    QImage image = blankPicture(25, 25, {});
    fillRect(image, image.rect(), [](int, int y) { return dimmedTitleBar(y); });
    const Rgb muted {112, 152, 208};
    const Fill fill = [](int, int y) { return mix({79, 120, 192}, {79, 128, 207}, y / 20.0); };
    const QPoint button(2, 2);
    paintButton(image, button, muted, fill);
    paintRestoreSymbol(image, button, muted, fill);
    return image;
}
