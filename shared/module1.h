// The program-wide state that both boards and the menu read and write.
#pragma once

#include <QString>

namespace Module1 {

// 1 while New on the single-player menu loads the two-player board as a stand-by,
// 2 while New on the two-player menu loads the single-player one; 0 otherwise.
inline qint16 NewGameMode = 0;
// As typed in Computer's Name; the single-player set-up turns empty into "Computer".
inline QString ComputerName;

} // namespace Module1
