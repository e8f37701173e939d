#pragma once

#include <sys/types.h>
#include <QByteArray>
#include <QList>
#include <QString>

namespace varrowby {

// A program run beside this one, found on PATH: its standard input is
// /dev/null, its output comes through a pipe (or goes into a descriptor given),
// and what it says on standard error is kept in a scratch file, so that it
// never waits on a pipe nobody reads. One that is still running when this
// goes is ended.
class ChildProcess {
  public:
    ChildProcess() = default;
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // `outputInto`: -1 for a pipe read through descriptor(), otherwise where
    // its output goes. `ownGroup`: in a process group of its own, so that a
    // terminal's Ctrl-C is this program's to act on. False, with `error`,
    // when it cannot be started.
    bool start(const QList<QByteArray>& arguments, int outputInto, bool ownGroup, QString& error);
    int descriptor() const { return output_; }
    // Waits for it to end: empty when it ended with status 0; otherwise the
    // last line it said on standard error, or the signal that ended it.
    QString ended();
    // Whether it ended by now, without waiting; ended() then tells how.
    bool hasEnded();
    void terminate();
    pid_t pid() const { return pid_; }

  private:
    QByteArray said() const;
    QString outcome(int status) const;
    void forgetWhatItSaid();

    QByteArray program_;
    pid_t pid_ = -1;
    int output_ = -1;
    int said_ = -1;
    bool reaped_ = false;
    QString outcome_;
};

}  // namespace varrowby
