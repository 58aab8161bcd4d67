#include "single_player/computermove.h"

#include "shared/boardrules.h"
#include "shared/platform.h"

#include <algorithm>
#include <cmath>

namespace ComputerMove {

bool isTargetCount(qint16 coins)
{
    return coins > 0 && coins % 4 == 1;
}

// The whole part of 2r + 1, tested directly: in floating point, 2r + 1 rounds
// up to 2 for the largest r below one half.
qint16 drawFirstMover(double r)
{
    return r < 0.5 ? 1 : 2;
}

// The whole part of 3r + 1, held at 3: in floating point, 3r rounds up to 3
// for the largest r below 1.
qint16 drawNextTake(double r)
{
    return static_cast<qint16>(std::min(std::floor(3 * r), 2.0) + 1);
}

Move play(const std::array<bool, 26> &enabled, qint16 CoinsLeft, Platform &platform)
{
    Move move;
    qint16 NextTake = 1;
    for (qint16 i = 1; i <= BoardRules::CoinCount; ++i) {
        platform.reseedFromClock();
        if (isTargetCount(CoinsLeft))
            NextTake = drawNextTake(platform.nextFraction());
        if (NextTake <= BoardRules::MaxTake && enabled[i]) {
            move.taken.append(i);
            ++NextTake;
            --CoinsLeft;
            if (isTargetCount(CoinsLeft))
                return move; // this pass ends without its beep
        }
        ++move.beeps;
    }
    return move;
}

} // namespace ComputerMove
