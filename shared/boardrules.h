// The rules that both boards play by, over plain values.
#pragma once

#include <QString>

namespace BoardRules {

constexpr qint16 CoinCount = 25;
constexpr qint16 MaxTake = 3;

// Adds a coin click to the turn's count, refused clicks included, and tells
// whether that click may take its coin. The count stops at the largest
// 16-bit value; every click past three is refused all the same.
bool countClick(qint16 &TakenThisTurn);

// "<name>'s turn", the turn label of the player on move.
QString turnText(const QString &name);

} // namespace BoardRules
