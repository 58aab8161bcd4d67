// What sets one board's window apart from the other's: pure data.
#pragma once

#include "shared/boardname.h"

#include <QPoint>
#include <QRect>

#include <array>

struct BoardDesign
{
    BoardName name; // the board's own, which also picks its File menu
    const char *background; // resource path of the window's picture
    QRect command1; // the turn button
    QRect label1; // the turn label
    std::array<QPoint, 25> coinCells; // top-left corner of coin 1, 2, ... 25
};
