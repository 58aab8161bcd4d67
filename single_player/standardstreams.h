// Standard input, output and error, open whatever the program was started with.
#pragma once

namespace StandardStreams {

// Opens /dev/null in place of each of descriptors 0 to 2 that is closed. Left closed, its
// number goes to the next file that the program opens, the connection to the X server
// among them, and whatever Qt then writes to standard error would go down that connection.
void openMissing();

} // namespace StandardStreams
