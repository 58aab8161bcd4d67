#include "single_player/standardstreams.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace StandardStreams {

void openMissing()
{
    for (int descriptor = STDIN_FILENO; descriptor <= STDERR_FILENO; ++descriptor) {
        if (fcntl(descriptor, F_GETFD) != -1 || errno != EBADF)
            continue;
        // The lowest free number is taken, and every number below this one is open by now.
        // Where even /dev/null cannot be opened, the program goes on as it was started.
        open("/dev/null", descriptor == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    }
}

} // namespace StandardStreams
