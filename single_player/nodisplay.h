// Where no display can be opened, Qt aborts with advice to reinstall the program.
// While the application object connects to the desktop, the game says instead, in
// one line, that DISPLAY names no display, or which display it could not open, and
// ends with status 1. Qt's other fatal errors keep their own message.
#pragma once

namespace NoDisplay {

void watch();
void stopWatching();

} // namespace NoDisplay
