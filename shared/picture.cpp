/*
 * Draws one pixmap at its own size and turns a left press followed by a left release inside the
 * picture into clicked.
 */
#include "shared/picture.h"

#include <QMouseEvent>
#include <QPainter>

Picture::Picture(const QPixmap &pixmap, QPoint topLeft, QWidget *parent)
    : QWidget(parent)
    , m_pixmap(pixmap)
{
    setGeometry(QRect(topLeft, m_pixmap.size()));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Picture::paintEvent(QPaintEvent *)
{
    QPainter(this).drawPixmap(0, 0, m_pixmap);
}

void Picture::mousePressEvent(QMouseEvent *event)
{
    // A press with any other button clears the flag, so the release that follows it is no click.
    m_pressed = event->button() == Qt::LeftButton;
}

void Picture::mouseReleaseEvent(QMouseEvent *event)
{
    // A release dragged outside the picture is not a click.
    const bool click = m_pressed && event->button() == Qt::LeftButton
        && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click)
        emit clicked(); // may unload the board: touch nothing after it
}
