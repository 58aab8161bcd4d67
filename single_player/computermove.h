// The computer's strategy and the single-player draws, over plain values.
#pragma once

#include <QList>

#include <array>

class Platform;

namespace ComputerMove {

// The counts the computer aims to leave: one more than a multiple of four.
bool isTargetCount(qint16 coins);
// Who opens a match, from a fraction 0 <= r < 1: 1 the player, 2 the computer.
qint16 drawFirstMover(double r);
// How many coins to take from a target count, from a fraction: 1, 2 or 3.
qint16 drawNextTake(double r);

struct Move
{
    QList<qint16> taken; // coin indexes, in the order taken
    int beeps = 0; // the passes that ended with a beep
};

// One pass per coin index, each reseeding from the clock and drawing at a target
// count; the lowest-indexed coins on the board go first, and the move stops as
// soon as it leaves a target count. `enabled` tells the coins on the board by index.
Move play(const std::array<bool, 26> &enabled, qint16 CoinsLeft, Platform &platform);

} // namespace ComputerMove
