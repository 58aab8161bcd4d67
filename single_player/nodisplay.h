// Where no display can be opened, Qt aborts with advice to reinstall the program.
// While the application object connects to the desktop, the game says instead, in
// one line, which display it tried and that it must be run from a desktop session,
// and ends with status 1. Qt's other fatal errors keep their own message.
#pragma once

namespace NoDisplay {

void watch();
void stopWatching();

} // namespace NoDisplay
