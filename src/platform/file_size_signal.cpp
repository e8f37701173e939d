/*
 * Ignores SIGXFSZ where the platform defines it, so oversized writes fail instead.
 */
#include "platform/file_size_signal.h"

#include <csignal>

namespace varrowby {

void ignoreFileSizeSignal() {
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

}  // namespace varrowby
