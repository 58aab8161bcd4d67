/*
 * Paints the turn label's text itself, breaking lines at blanks only, over the background that the
 * auto-fill paints.
 */
#include "shared/turnlabel.h"

#include <QPainter>

TurnLabel::TurnLabel(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(true);
}

QStringList TurnLabel::wrapAtBlanks(const QString &text, const QFontMetrics &metrics, int width)
{
    QStringList lines;
    QString line;
    // lineStarted lets the first word begin a line even when that word is empty, as with a leading
    // blank.
    bool lineStarted = false;
    for (const QString &word : text.split(QLatin1Char(' '))) {
        const QString longer = lineStarted ? line + QLatin1Char(' ') + word : word;
        // A line never breaks while empty, so a word too wide for the box stays alone on its line.
        // The trailing blank in "Player 1's Turn " splits into an empty last word, which joins the
        // last line as a blank.
        if (lineStarted && !line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
            lines.append(line); // the blank at the break goes with it
            line = word;
        } else {
            line = longer;
        }
        lineStarted = true;
    }
    lines.append(line);
    return lines;
}

void TurnLabel::paintEvent(QPaintEvent *)
{
    // QLabel's own wrapping also breaks after hyphens and slashes; names break at blanks only.
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics metrics = fontMetrics();
    int top = 0;
    for (const QString &line : wrapAtBlanks(text(), metrics, width())) {
        // The baseline sits at the ascent and each line drops by the font's full height; lines
        // below the box are clipped by the painter.
        painter.drawText(0, top + metrics.ascent(), line);
        top += metrics.height();
    }
}
