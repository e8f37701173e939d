#include "platform/remote/remote_hosts.h"

#include "platform/output/unnamed_file.h"
#include "platform/remote/shell_words.h"

#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <set>

namespace varrowby {

namespace {

// Why a file cannot be read, said in the words this program uses for a local
// one; then its bytes. Content that is compressed already comes as it is; the
// rest is compressed for the wire where the host can.
constexpr char kReadScript[] = R"(f=%1
if [ ! -e "$f" ]; then echo 'No such file or directory' >&2; exit 1; fi
if [ -d "$f" ]; then echo 'Is a directory' >&2; exit 1; fi
if [ ! -f "$f" ]; then echo 'not a regular file' >&2; exit 1; fi
if [ ! -r "$f" ]; then echo 'Permission denied' >&2; exit 1; fi
case $(od -An -tx1 -N4 -- "$f" 2>/dev/null | tr -d ' \n') in
1f8b*|425a68*|fd377a58|28b52ffd) exec cat -- "$f";;
esac
if command -v zstd >/dev/null 2>&1; then exec zstd -q -1 -c -- "$f"; fi
if command -v gzip >/dev/null 2>&1; then exec gzip -1 -c -- "$f"; fi
exec cat -- "$f")";

// Each file the pattern matches, ended by a NUL byte.
constexpr char kExpandScript[] =
    R"(for f in %1; do [ -e "$f" ] && printf '%s\0' "$f"; done; exit 0)";

constexpr char kSizeScript[] = R"(f=%1
if [ ! -e "$f" ]; then echo 'No such file or directory' >&2; exit 1; fi
if [ ! -f "$f" ]; then echo 'not a regular file' >&2; exit 1; fi
wc -c < "$f")";

constexpr char kFollowScript[] = R"(exec tail -c +1 -F -- %1)";

QByteArray withWord(const char* script, const QByteArray& word) {
    return QByteArray(script).replace("%1", word);
}

}  // namespace

RemoteHosts::RemoteHosts()
    : folder_(QFile::decodeName(temporaryFolder()) + QStringLiteral("/varrowby-ssh-XXXXXX")),
      // No terminal to ask on: ssh asks nothing, rather than wait for ever.
      askNothing_(!::isatty(0) || !QFile::exists(QStringLiteral("/dev/tty"))) {}

RemoteHosts::~RemoteHosts() {
    fetched_.clear();
    copies_.clear();  // their sessions end before the connections do
    QString error;
    for (const QByteArray& host : connected_) {
        ChildProcess exit;
        QList<QByteArray> command = sshCommand(host, {});
        command.insert(1, "-O");
        command.insert(2, "exit");
        command.removeLast();  // no remote command
        if (exit.start(command, -1, true, error)) exit.ended();
    }
}

QList<QByteArray> RemoteHosts::sshCommand(const QByteArray& host, const QByteArray& script,
                                          bool master) const {
    QList<QByteArray> command{"ssh", "-o",
                              "ControlPath=" + QFile::encodeName(folder_.path()) + "/%C"};
    // The first connection stays as the host's master: the files' own
    // sessions go through it. It lingers a minute at most should this
    // program end without closing it.
    if (master)
        command << "-o"
                << "ControlMaster=yes"
                << "-o"
                << "ControlPersist=60";
    else
        command << "-o"
                << "ControlMaster=no";
    if (askNothing_)
        command << "-o"
                << "BatchMode=yes";
    // The remote login shell may be any: the script goes to sh as one quoted word.
    command << "--" << host << "sh -c " + quotedForShell(script);
    return command;
}

void RemoteHosts::connect(const QList<QByteArray>& hosts) {
    std::vector<std::pair<QByteArray, std::unique_ptr<ChildProcess>>> opening;
    for (const QByteArray& host : hosts) {
        if (problems_.count(host) || connected_.contains(host) ||
            std::any_of(opening.begin(), opening.end(),
                        [&](const auto& o) { return o.first == host; }))
            continue;
        const QList<QByteArray> command = sshCommand(host, "exit 0", true);
        auto process = std::make_unique<ChildProcess>();
        QString error;
        if (!folder_.isValid())
            problems_[host] = folder_.errorString();
        else if (!process->start(command, -1, false, error))
            problems_[host] = error;
        else
            opening.emplace_back(host, std::move(process));
    }
    for (auto& [host, process] : opening) {
        // The master keeps our end of its output: wait for it to end, not for the pipe.
        const QString outcome = process->ended();
        if (outcome.isEmpty())
            connected_ << host;
        else
            problems_[host] = outcome;
    }
}

QString RemoteHosts::problemOf(const QByteArray& host) const {
    const auto found = problems_.find(host);
    return found == problems_.end() ? QString() : found->second;
}

QByteArray RemoteHosts::run(const QByteArray& host, const QByteArray& script, QString& error) {
    ChildProcess process;
    if (!process.start(sshCommand(host, script), -1, true, error)) return {};
    QByteArray output;
    char block[4096];
    for (;;) {
        const ssize_t got = ::read(process.descriptor(), block, sizeof block);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        output.append(block, got);
    }
    error = process.ended();
    return output;
}

std::optional<QList<QByteArray>> RemoteHosts::expand(const RemoteName& name, QString& error) {
    if (!name.pattern()) return QList<QByteArray>{name.path};
    const QByteArray listed =
        run(name.host, withWord(kExpandScript, quotedAsPattern(name.path)), error);
    if (!error.isEmpty()) return std::nullopt;
    QList<QByteArray> paths = listed.split('\0');
    paths.removeAll(QByteArray());
    if (paths.isEmpty()) {
        error = QStringLiteral("No such file or directory");
        return std::nullopt;
    }
    return paths;
}

std::shared_ptr<RemoteCopy> RemoteHosts::queueCopy(const RemoteName& name) {
    auto copy = std::make_shared<RemoteCopy>(
        sshCommand(name.host, withWord(kReadScript, quotedForShell(name.path))), 0,
        [this] { startWaiting(); }, guard_);
    std::lock_guard lock(guard_);
    copies_.emplace_back(name.host, copy);
    return copy;
}

void RemoteHosts::startWaiting() {
    std::lock_guard lock(guard_);
    std::map<QByteArray, int> running;
    for (auto& [host, copy] : copies_)
        if (copy->started() && !copy->endedHeld()) ++running[host];
    for (auto& [host, copy] : copies_) {
        if (copy->started() || running[host] >= kCopiesAtOnce) continue;
        QString error;  // told by the copy's reading
        copy->start(error);
        ++running[host];
    }
}

void RemoteHosts::fetchAhead(const std::vector<RemoteName>& names) {
    for (std::size_t k = 0; k < names.size() && k < std::size_t(kFetchedAhead); ++k)
        if (problemOf(names[k].host).isEmpty())
            fetched_.emplace(names[k].written(), queueCopy(names[k]));
    startWaiting();
}

std::map<QByteArray, qint64> RemoteHosts::arriving() {
    std::lock_guard lock(guard_);
    std::map<QByteArray, qint64> received;
    std::set<QByteArray> coming;
    for (const auto& [host, copy] : copies_) {
        received[host] += copy->receivedHeld();
        if (!copy->started() || !copy->endedHeld()) coming.insert(host);
    }
    std::erase_if(received, [&](const auto& entry) { return !coming.count(entry.first); });
    return received;
}

StreamOpener RemoteHosts::opener(const RemoteName& name) {
    return [this, name](QString& error) -> std::shared_ptr<InputStream> {
        if (const QString problem = problemOf(name.host); !problem.isEmpty()) {
            error = problem;
            return nullptr;
        }
        std::shared_ptr<RemoteCopy> copy;
        {
            std::lock_guard lock(guard_);
            if (const auto found = fetched_.find(name.written()); found != fetched_.end()) {
                copy = found->second;
                fetched_.erase(found);
            }
        }
        if (!copy) copy = queueCopy(name);
        startWaiting();
        return copy;
    };
}

std::unique_ptr<GrowingCopy> RemoteHosts::follow(const RemoteName& name, QString& error) {
    const QByteArray quoted = quotedForShell(name.path);
    bool counted = false;
    const qint64 size =
        run(name.host, withWord(kSizeScript, quoted), error).trimmed().toLongLong(&counted);
    if (!error.isEmpty()) return nullptr;
    auto copy = std::make_unique<RemoteCopy>(sshCommand(name.host, withWord(kFollowScript, quoted)),
                                             counted ? size : 0, nullptr, guard_);
    if (!copy->start(error)) return nullptr;
    // Ready once it holds what the file held, or once the copy stopped short.
    for (struct stat status;
         ::fstat(copy->descriptor(), &status) == 0 && status.st_size < copy->startSize();) {
        QString why;
        if (copy->stopped(why)) {
            error = why;
            return nullptr;
        }
        ::usleep(10000);
    }
    return copy;
}

CopyOpener RemoteHosts::followOpener(const RemoteName& name) {
    return [this, name](QString& error) -> std::unique_ptr<GrowingCopy> {
        if (!problemOf(name.host).isEmpty()) return nullptr;  // told once for the host
        return follow(name, error);
    };
}

}  // namespace varrowby
