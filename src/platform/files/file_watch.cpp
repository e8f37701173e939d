/*
 * Creates one non-blocking inotify instance watching the folders that hold the given files, and
 * uses it only as a wake-up. wait blocks in poll until an event arrives or the time runs out, then
 * empties the queue without reading the events. When no folder could be watched, the descriptor is
 * dropped and wait simply sleeps.
 */
#include "platform/files/file_watch.h"

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>
#include <QSet>

namespace varrowby {

FileWatch::FileWatch(const QList<QByteArray>& files) {
    fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd_ < 0) return;
    QSet<QByteArray> folders;
    for (const QByteArray& file : files) {
        const qsizetype slash = file.lastIndexOf('/');
        // A bare name lies in the current folder and "/x" lies in the root. Otherwise the folder
        // is everything before the last slash, so "a/b/log" gives "a/b". The set keeps each folder
        // to one watch.
        folders.insert(slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : file.left(slash));
    }
    bool any = false;
    for (const QByteArray& folder : folders)
        any |= ::inotify_add_watch(fd_, folder.constData(),
                                   IN_MODIFY | IN_CREATE | IN_MOVED_TO | IN_MOVED_FROM |
                                       IN_DELETE | IN_CLOSE_WRITE | IN_ATTRIB) >= 0;
    if (!any) {  // no inotify here: the time is waited out
        ::close(fd_);
        fd_ = -1;
    }
}

FileWatch::~FileWatch() {
    if (fd_ >= 0) ::close(fd_);
}

void FileWatch::wait(int milliseconds) {
    if (fd_ < 0) {
        ::usleep(useconds_t(milliseconds) * 1000);
        return;
    }
    pollfd watched{fd_, POLLIN, 0};
    if (::poll(&watched, 1, milliseconds) <= 0) return;
    char events[4096];
    // Drains every queued event so that the next wait blocks again. Because the descriptor is
    // non-blocking, the loop ends when the queue is empty.
    while (::read(fd_, events, sizeof events) > 0) {
    }
}

}  // namespace varrowby
