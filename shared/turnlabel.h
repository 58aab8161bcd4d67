// The turn label: plain text from the top-left corner, wrapped at blanks only
// and cut off at the box's edges, on a background that fills the whole box.
#pragma once

#include <QLabel>

class TurnLabel : public QLabel
{
    Q_OBJECT

public:
    TurnLabel(const QString &text, QWidget *parent);

    // The lines of `text` as the label lays them out in `width` pixels: a line
    // breaks only at a blank, so a word wider than the box runs past its edge.
    static QStringList wrapAtBlanks(const QString &text, const QFontMetrics &metrics, int width);

protected:
    void paintEvent(QPaintEvent *event) override;
};
