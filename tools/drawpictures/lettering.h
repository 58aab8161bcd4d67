#pragma once

#include "raster.h"

// Writes "Menu" in a slanted, hand-written style filling box, with pen strokes of our own
// rather than a font, so the result does not depend on the fonts installed.
void paintMenuWord(QImage &image, const QRect &box, Rgb colour);
