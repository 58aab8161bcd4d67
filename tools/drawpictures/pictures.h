#pragma once

#include <QImage>

// The board window, drawn whole: title bar, its three buttons, frame and cream client area.
QImage drawBackground();
// The two-player board's background: every green value brought down to a multiple of 8.
QImage clearLowGreenBits(const QImage &background);
// The minimise and close pictures are cut from the background so they match it exactly.
QImage cutMinimise(const QImage &background);
QImage cutClose(const QImage &background);
// The restore button is drawn dimmed, since the board cannot be maximised.
QImage drawRestore();
QImage drawCoin();
QImage drawMenu();
