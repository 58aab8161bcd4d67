/*
 * Applies the three-coin turn limit and builds the turn label's text.
 */
#include "shared/boardrules.h"

#include <limits>

namespace BoardRules {

bool countClick(qint16 &TakenThisTurn)
{
    if (TakenThisTurn < std::numeric_limits<qint16>::max())
        ++TakenThisTurn;
    return TakenThisTurn <= MaxTake;
}

QString turnText(const QString &name)
{
    // The name Player gives Player's turn.
    return name + QStringLiteral("'s") + QStringLiteral(" turn");
}

} // namespace BoardRules
