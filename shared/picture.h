// A picture control: shows one picture unscaled and reports left clicks.
#pragma once

#include <QPixmap>
#include <QWidget>

class Picture : public QWidget
{
    Q_OBJECT

public:
    Picture(const QPixmap &pixmap, QPoint topLeft, QWidget *parent);

signals:
    // A left press and release on the picture, as a click on a button.
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QPixmap m_pixmap;
    bool m_pressed = false;
};
