#pragma once

#include "platform/files/input_stream.h"
#include "platform/remote/remote_copy.h"
#include "platform/remote/remote_name.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace varrowby {

// The other machines a run reads from, reached through the system's ssh
// client with the user's own configuration, keys and agent: one connection
// per host, shared by all of its files, its socket in a folder of the run's
// own that goes with it. Nothing reaches a remote shell but quoted words: a
// path holding ; $() or a quote is a path. No password passes through here:
// where there is no terminal to ask on, ssh asks nothing (BatchMode).
class RemoteHosts {
  public:
    RemoteHosts();
    // Closes the connections; their folder goes.
    ~RemoteHosts();
    RemoteHosts(const RemoteHosts&) = delete;
    RemoteHosts& operator=(const RemoteHosts&) = delete;

    // Connects to each host not reached yet, all of them at once.
    void connect(const QList<QByteArray>& hosts);
    // Why a host could not be reached, in ssh's own words; empty when it was.
    QString problemOf(const QByteArray& host) const;

    // The files a name stands for: its path, or what its pattern matches on
    // the host, in the host shell's order. Nothing, with `error`, when none.
    std::optional<QList<QByteArray>> expand(const RemoteName& name, QString& error);
    // Starts copying these files here, all at once (a few sessions per host
    // at a time, the others as those end), ahead of their reading: the first
    // kFetchedAhead of them, the others once they are read.
    void fetchAhead(const std::vector<RemoteName>& names);
    static constexpr int kFetchedAhead = 64;
    // The bytes received so far, by host, of the hosts whose files are still
    // coming; nothing once every file started came.
    std::map<QByteArray, qint64> arriving();
    // The content of a remote file as it comes (fetched ahead or now):
    // compressed on the wire where the host has zstd or gzip and the file is
    // not compressed already; the reader decodes it as any compressed file.
    StreamOpener opener(const RemoteName& name);
    // A remote file as tail -F follows it (through renames and truncation),
    // copied here from its first byte on as it comes; ready once the copy
    // holds what the file held when it began.
    std::unique_ptr<GrowingCopy> follow(const RemoteName& name, QString& error);
    CopyOpener followOpener(const RemoteName& name);

    // Sessions of one host's connection that copy files at once: sshd allows
    // 10 by default (MaxSessions).
    static constexpr int kCopiesAtOnce = 8;

  private:
    // ssh with the run's connections: `master` opens the host's one.
    QList<QByteArray> sshCommand(const QByteArray& host, const QByteArray& script,
                                 bool master = false) const;
    QByteArray run(const QByteArray& host, const QByteArray& script, QString& error);
    std::shared_ptr<RemoteCopy> queueCopy(const RemoteName& name);
    // Starts the copies waiting their turn where their host has room.
    void startWaiting();

    std::mutex guard_;  // the copies' ssh processes and the list of them
    std::vector<std::pair<QByteArray, std::shared_ptr<RemoteCopy>>> copies_;  // by host
    std::multimap<QByteArray, std::shared_ptr<RemoteCopy>> fetched_;  // by HOST:PATH, not yet read

    QTemporaryDir folder_;
    bool askNothing_ = true;
    std::map<QByteArray, QString> problems_;
    QList<QByteArray> connected_;
};

}  // namespace varrowby
