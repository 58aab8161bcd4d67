// What a board looks like where both boards are alike, and its coin cells as
// the board's grid is drawn.
#pragma once

#include "shared/board.h"
#include "shared/picture.h"

#include <QLabel>
#include <QList>
#include <QMap>
#include <QPushButton>
#include <QTest>

// The indexes as they stand in the grid's six rows of four, on both boards.
constexpr int coinGrid[6][4] = {{9, 10, 7, 11}, {19, 20, 12, 13}, {23, 22, 25, 21},
                                {2, 3, 6, 8},   {14, 15, 4, 5},   {16, 17, 18, 24}};

// Each coin's place from the grid's columns and rows: coin 5 stands 8 pixels above
// its row, coin 1 alone to the left of the grid.
inline QMap<int, QRect> cellsFromGrid(const QList<int> &columns, const QList<int> &rows,
                                      QPoint coin1)
{
    const QSize coin(39, 38);
    QMap<int, QRect> cells {{1, QRect(coin1, coin)}};
    for (int row = 0; row < 6; ++row)
        for (int column = 0; column < 4; ++column)
            cells[coinGrid[row][column]] = QRect(QPoint(columns[column], rows[row]), coin);
    cells[5].translate(0, -8);
    return cells;
}

inline void verifyCoinCells(const Board *board, const QMap<int, QRect> &cells)
{
    QCOMPARE(cells.size(), 25);
    for (auto cell = cells.cbegin(); cell != cells.cend(); ++cell)
        QCOMPARE(board->Image1[cell.key()]->geometry(), cell.value());
}

// The window, the title-bar and Menu pictures, and the label's and button's look.
inline void verifySharedLook(const Board *board)
{
    QCOMPARE(board->size(), QSize(461, 354));
    QVERIFY(board->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(board->windowTitle(), QStringLiteral("Quibbet"));
    QCOMPARE(board->Image5->geometry(), QRect(10, 44, 123, 37));
    QCOMPARE(board->Image4->geometry(), QRect(384, 1, 25, 25));
    QCOMPARE(board->Image2->geometry(), QRect(410, 2, 25, 25));
    QCOMPARE(board->Image3->geometry(), QRect(436, 1, 23, 24));

    QCOMPARE(board->Label1->font().pixelSize(), 27);
    QVERIFY(board->Label1->font().bold());
    QCOMPARE(board->Label1->palette().color(QPalette::Window), QColor(255, 255, 0));
    QCOMPARE(board->Label1->palette().color(QPalette::WindowText), QColor(0, 192, 0));
    QVERIFY(board->Label1->autoFillBackground());
    QCOMPARE(board->Command1->font().pixelSize(), 16);
    QVERIFY(!board->Command1->font().bold());
    QCOMPARE(board->focusWidget(), board->Command1);
}
