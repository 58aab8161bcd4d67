/*
 * Paints a word with pen strokes instead of a font. Pen collects polylines, flattening each
 * quadratic curve into eight straight pieces. wordStrokes draws the letters on a small grid.
 * fitted slants them and stretches them into the box, and paintMenuWord turns each polyline into a
 * Stroke and blends their union by coverage.
 */
#include "lettering.h"

#include <algorithm>

namespace {

constexpr double kPenHalfWidth = 0.85;
constexpr double kSlant = 0.18;
constexpr int kCurveSteps = 8;

// Collects pen strokes as polylines, flattening curves as they are drawn.
class Pen
{
public:
    // Starts a new polyline; lineTo and quadTo append to the last one, so one of these calls must
    // come first.
    Pen &moveTo(double x, double y)
    {
        m_strokes.append({QPointF(x, y)});
        return *this;
    }
    Pen &lineTo(double x, double y)
    {
        m_strokes.last().append(QPointF(x, y));
        return *this;
    }
    // Samples the quadratic Bézier from the current point at t = 1/8 up to 1; the start point is
    // not added again. For example, t = 0.5 gives 0.25·a + 0.5·control + 0.25·end.
    Pen &quadTo(double cx, double cy, double x, double y)
    {
        const QPointF a = m_strokes.last().last();
        for (int i = 1; i <= kCurveSteps; ++i) {
            const double t = double(i) / kCurveSteps;
            const double u = 1 - t;
            m_strokes.last().append(u * u * a + 2 * t * u * QPointF(cx, cy)
                                    + t * t * QPointF(x, y));
        }
        return *this;
    }
    QList<QList<QPointF>> strokes() const { return m_strokes; }

private:
    QList<QList<QPointF>> m_strokes;
};

// Drawn on a grid with the capital's top at y 0 and the baseline at y 12.
QList<QList<QPointF>> wordStrokes()
{
    Pen pen;
    pen.moveTo(0.5, 12).quadTo(1.5, 4, 3, 0.3).quadTo(5, 6, 7, 9).quadTo(9, 5, 11.5, 0.3);
    pen.quadTo(12.5, 6, 13.5, 12);
    pen.moveTo(17, 9).quadTo(21, 8.8, 23, 7).quadTo(23, 4.3, 20.5, 4.3);
    pen.quadTo(16.5, 4.5, 16.5, 8.5).quadTo(16.5, 12.2, 20.5, 12).quadTo(22.5, 11.9, 24, 10.8);
    pen.moveTo(27.5, 4.5).lineTo(27.5, 12);
    pen.moveTo(27.5, 7.5).quadTo(29.5, 4.3, 31.5, 4.4).quadTo(34, 4.5, 34, 7.5).lineTo(34, 11);
    pen.quadTo(34.2, 12, 35.5, 12);
    pen.moveTo(38.5, 4.5).lineTo(38.5, 9).quadTo(38.7, 12, 41.5, 12).quadTo(44.5, 12, 45, 8);
    pen.moveTo(45, 4.5).lineTo(45, 10.5).quadTo(45.3, 12.3, 48, 11.5).quadTo(51, 10.5, 53, 9);
    return pen.strokes();
}

// Needs at least one point in the first stroke. The bounds cover the centre lines only, not the
// pen's width.
QRectF boundsOf(const QList<QList<QPointF>> &strokes)
{
    QPointF low = strokes.first().first();
    QPointF high = low;
    for (const auto &stroke : strokes) {
        for (const QPointF &p : stroke) {
            low = QPointF(std::min(low.x(), p.x()), std::min(low.y(), p.y()));
            high = QPointF(std::max(high.x(), p.x()), std::max(high.y(), p.y()));
        }
    }
    return QRectF(low, high);
}

// Slants the word, then scales it so that the pen's outer edges meet the box's sides.
QList<QList<QPointF>> fitted(QList<QList<QPointF>> strokes, const QRect &box)
{
    for (auto &stroke : strokes) {
        for (QPointF &p : stroke)
            p.rx() += kSlant * (12 - p.y());
    }
    const QRectF from = boundsOf(strokes);
    const QRectF to
        = QRectF(box).adjusted(kPenHalfWidth, kPenHalfWidth, -kPenHalfWidth, -kPenHalfWidth);
    for (auto &stroke : strokes) {
        for (QPointF &p : stroke) {
            // x and y are scaled separately, so the word fills the box without keeping its
            // proportions.
            p = QPointF(to.left() + (p.x() - from.left()) * to.width() / from.width(),
                        to.top() + (p.y() - from.top()) * to.height() / from.height());
        }
    }
    return strokes;
}

} // namespace

void paintMenuWord(QImage &image, const QRect &box, Rgb colour)
{
    QList<Stroke> pens;
    for (const auto &points : fitted(wordStrokes(), box))
        pens.append(Stroke {points, kPenHalfWidth});
    // A sample point belongs to the word when any one stroke covers it.
    const auto inWord = [&](double x, double y) {
        return std::any_of(pens.begin(), pens.end(), [&](const Stroke &s) { return s(x, y); });
    };
    paintShape(image, box, inWord, [=](int, int) { return colour; });
}
