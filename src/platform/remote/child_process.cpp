/*
 * Runs a program with posix_spawnp, with standard input from /dev/null, output to a pipe or a
 * given descriptor, and standard error into a temporary file. After start, ended() blocks in
 * waitpid and hasEnded() polls. Whichever reaps the child first stores the outcome text, and later
 * calls return that text. Reaping closes the temporary file, so outcome() reads what the child
 * said before that. The destructor sends SIGTERM to an unreaped child and waits for it, so no
 * zombie is left.
 */
#include "platform/remote/child_process.h"

#include "platform/output/unnamed_file.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <vector>

extern char** environ;

namespace varrowby {

ChildProcess::~ChildProcess() {
    if (pid_ > 0 && !reaped_) {
        terminate();
        ended();
    }
    if (output_ >= 0) ::close(output_);
    if (said_ >= 0) ::close(said_);
}

bool ChildProcess::start(const QList<QByteArray>& arguments, int outputInto, bool ownGroup,
                         QString& error) {
    // The error file is opened first. If the pipe then fails, it stays open until the destructor
    // closes it.
    said_ = openTemporaryFile();
    if (said_ < 0) {
        error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    int pipeEnds[2] = {-1, -1};
    // Close-on-exec keeps both pipe ends out of other children; the child's copy made by dup2 onto
    // descriptor 1 does not carry the flag.
    if (outputInto < 0 && ::pipe2(pipeEnds, O_CLOEXEC) != 0) {
        error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, outputInto < 0 ? pipeEnds[1] : outputInto, 1);
    posix_spawn_file_actions_adddup2(&actions, said_, 2);
    // The child starts as a program does: signals at their defaults, none blocked
    // (this program ignores SIGPIPE, and a worker thread may block some).
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t all, none;
    sigfillset(&all);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setsigmask(&attributes, &none);
    short flags = POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK;
    if (ownGroup) {
        flags |= POSIX_SPAWN_SETPGROUP;
        posix_spawnattr_setpgroup(&attributes, 0);
    }
    posix_spawnattr_setflags(&attributes, flags);
    std::vector<char*> argv;
    for (const QByteArray& argument : arguments)
        argv.push_back(const_cast<char*>(argument.constData()));
    argv.push_back(nullptr);
    // posix_spawnp returns its error number rather than setting errno, so that number is what gets
    // reported.
    const int failed = posix_spawnp(&pid_, argv[0], &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    // The parent drops its write end, so a reader of the pipe sees end of file once the child and
    // its descendants close theirs.
    if (pipeEnds[1] >= 0) ::close(pipeEnds[1]);
    if (failed != 0) {
        pid_ = -1;
        if (pipeEnds[0] >= 0) ::close(pipeEnds[0]);
        error = QString::fromLocal8Bit(arguments.value(0)) + QStringLiteral(": ") +
                QString::fromLocal8Bit(std::strerror(failed));
        return false;
    }
    output_ = pipeEnds[0];
    program_ = arguments.value(0);
    return true;
}

QString ChildProcess::outcome(int status) const {
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return {};
    if (WIFSIGNALED(status))
        return QStringLiteral("%1 ended by signal %2 (%3)")
            .arg(QString::fromLocal8Bit(program_))
            .arg(WTERMSIG(status))
            .arg(QString::fromLocal8Bit(strsignal(WTERMSIG(status))));
    // Its own last word says why; its status where it said nothing.
    const QList<QByteArray> lines = said().trimmed().split('\n');
    const QByteArray last = lines.isEmpty() ? QByteArray() : lines.last().trimmed();
    return last.isEmpty() ? QStringLiteral("ended with status %1").arg(WEXITSTATUS(status))
                          : QString::fromLocal8Bit(last);
}

QString ChildProcess::ended() {
    if (pid_ <= 0 || reaped_) return outcome_;
    int status = 0;
    pid_t got;
    // waitpid is retried when a signal interrupts it.
    do got = ::waitpid(pid_, &status, 0);
    while (got < 0 && errno == EINTR);
    reaped_ = true;
    // If waitpid fails for another reason, the errno text becomes the outcome.
    outcome_ = got == pid_ ? outcome(status) : QString::fromLocal8Bit(std::strerror(errno));
    forgetWhatItSaid();
    return outcome_;
}

bool ChildProcess::hasEnded() {
    if (pid_ <= 0 || reaped_) return true;
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) != pid_) return false;
    reaped_ = true;
    outcome_ = outcome(status);
    forgetWhatItSaid();
    return true;
}

QByteArray ChildProcess::said() const {
    QByteArray text;
    if (said_ < 0) return text;
    char block[4096];
    // pread from offset 0 does not depend on the file position, which the child's writes through
    // the shared description have moved to the end.
    for (off_t at = 0;;) {
        const ssize_t got = ::pread(said_, block, sizeof block, at);
        if (got <= 0) break;
        text.append(block, got);
        at += got;
    }
    return text;
}

// Its outcome is told: the scratch file goes, so that many ended children
// hold no descriptors.
void ChildProcess::forgetWhatItSaid() {
    if (said_ >= 0) ::close(said_);
    said_ = -1;
}

void ChildProcess::terminate() {
    // This only signals the child. The caller still reaps it with ended() or hasEnded().
    if (pid_ > 0 && !reaped_) ::kill(pid_, SIGTERM);
}

}  // namespace varrowby
