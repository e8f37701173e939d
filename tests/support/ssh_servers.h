/*
 * Starts a real sshd and a matching client setup inside a temporary folder so the program can be
 * run against remote hosts. start() writes every key and configuration file, starts the server and
 * waits until it accepts connections, and it must succeed before path() or environment() are of
 * use. The server and the files last as long as the object: the destructor stops sshd and the
 * temporary folder removes itself. replaceRemoteProgram puts scripts where commands run over ssh
 * find them first.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>
#include <csignal>

namespace varrowby::test {

// A real sshd on the loopback addresses 127.0.0.2, .3 and .4 at a free port,
// with a host key and user keys made here, and an ssh client configuration
// that names them as hosts: web1, web2 and db1 (each its own address),
// "refusing", which offers a key the server does not know, and "stranger",
// whose host key the client does not know. The program under
// test finds the client through PATH: a wrapper that gives ssh this
// configuration, since ssh reads the user's own from the password database,
// not from $HOME.
class SshServers {
  public:
    // The trailing X characters are replaced to make a unique folder name.
    SshServers() : folder_(QDir::tempPath() + QStringLiteral("/varrowby-ssh-test-XXXXXX")) {}
    ~SshServers() {
        // Stops a running server and waits up to five seconds so no sshd survives the object.
        if (server_.state() != QProcess::NotRunning) {
            server_.terminate();
            server_.waitForFinished(5000);
        }
    }

    // False, with `why`, where no sshd can be started.
    bool start(QString& why) {
        const QString sshd = QStringLiteral("/usr/sbin/sshd");
        // Without the server binary, start() fails with a reason so the caller can skip its tests.
        if (!QFile::exists(sshd)) {
            why = QStringLiteral("no sshd (Debian's openssh-server) on this machine");
            return false;
        }
        if (::getuid() == 0)
            QDir().mkpath(QStringLiteral("/run/sshd"));  // its privilege separation
        // Three ed25519 keys with empty passphrases are made in the test folder; a failing
        // ssh-keygen returns its error text in `why`.
        for (const char* key : {"host_key", "user_key", "wrong_key"})
            if (!run({QStringLiteral("ssh-keygen"), QStringLiteral("-q"), QStringLiteral("-t"),
                      QStringLiteral("ed25519"), QStringLiteral("-N"), QString(),
                      QStringLiteral("-f"), path(QLatin1String(key))},
                     why))
                return false;
        // Must come before the configuration files, since they all name this port.
        port_ = freePort();
        // USER is taken when set, otherwise the name reported by `id -un`.
        const QByteArray user = qgetenv("USER").isEmpty() ? currentUser() : qgetenv("USER");
        // Only user_key is authorised, so a host set up with wrong_key is refused.
        write(QStringLiteral("authorized_keys"), readFile(path(QStringLiteral("user_key.pub"))));
        // The server listens on all three addresses at one port, skips checks on file ownership
        // and modes, and puts remote-bin first on the PATH of remote commands.
        write(QStringLiteral("sshd_config"),
              QStringLiteral("Port %1\nListenAddress 127.0.0.2\nListenAddress 127.0.0.3\n"
                             "ListenAddress 127.0.0.4\nHostKey %2/host_key\nPidFile %2/sshd.pid\n"
                             "AuthorizedKeysFile %2/authorized_keys\nPasswordAuthentication no\n"
                             "KbdInteractiveAuthentication no\nPermitRootLogin prohibit-password\n"
                             "StrictModes no\nUsePAM no\nLogLevel ERROR\nMaxStartups 100\n"
                             "SetEnv PATH=%2/remote-bin:/usr/local/bin:/usr/bin:/bin\n")
                  .arg(port_)
                  .arg(folder_.path())
                  .toUtf8());
        QDir().mkpath(path(QStringLiteral("remote-bin")));
        QDir().mkpath(path(QStringLiteral("bin")));
        QByteArray client;
        // Each alias gets its own address and key file; "refusing" shares an address with web2 and
        // differs only in its key.
        for (const auto& [alias, address, key] : {std::tuple{"web1", "127.0.0.2", "user_key"},
                                                  {"web2", "127.0.0.3", "user_key"},
                                                  {"db1", "127.0.0.4", "user_key"},
                                                  {"refusing", "127.0.0.3", "wrong_key"}})
            client += QStringLiteral("Host %1\n  HostName %2\n  IdentityFile %3/%4\n")
                          .arg(QLatin1String(alias), QLatin1String(address), folder_.path(),
                               QLatin1String(key))
                          .toUtf8();
        // A host whose key this client has never seen.
        client += QStringLiteral(
                      "Host stranger\n  HostName 127.0.0.4\n  IdentityFile %1/user_key\n"
                      "  UserKnownHostsFile /dev/null\n")
                      .arg(folder_.path())
                      .toUtf8();
        // Written after the per-host blocks because ssh keeps the first value it finds for each
        // option, so these defaults do not override the settings above; this is why stranger's
        // empty known-hosts file wins.
        client += QStringLiteral(
                      "Host *\n  Port %1\n  User %2\n  IdentitiesOnly yes\n"
                      "  UserKnownHostsFile %3/known_hosts\n  GlobalKnownHostsFile /dev/null\n"
                      "  StrictHostKeyChecking yes\n  LogLevel ERROR\n")
                      .arg(port_)
                      .arg(QString::fromLocal8Bit(user), folder_.path())
                      .toUtf8();
        write(QStringLiteral("ssh_config"), client);
        // The public key file holds type, key and a comment; cutting at the last space drops the
        // comment, giving one known_hosts line for all three addresses in bracketed
        // address-and-port form.
        const QByteArray hostKey = readFile(path(QStringLiteral("host_key.pub"))).trimmed();
        write(QStringLiteral("known_hosts"),
              QStringLiteral("[127.0.0.2]:%1,[127.0.0.3]:%1,[127.0.0.4]:%1 ").arg(port_).toUtf8() +
                  hostKey.left(hostKey.lastIndexOf(' ')) + '\n');
        // The wrapper hands every argument to the system ssh together with this configuration
        // file.
        write(QStringLiteral("bin/ssh"),
              QStringLiteral("#!/bin/sh\nexec /usr/bin/ssh -F %1/ssh_config \"$@\"\n")
                  .arg(folder_.path())
                  .toUtf8());
        // Owner read, write and execute, so PATH lookup can run it.
        QFile::setPermissions(path(QStringLiteral("bin/ssh")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // With -e sshd logs to standard error, which is forwarded to the test's own.
        server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // It ends with the test, however the test ends.
        server_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        // -D keeps sshd in the foreground, so this QProcess tracks the server itself.
        server_.start(sshd, {QStringLiteral("-D"), QStringLiteral("-e"), QStringLiteral("-f"),
                             path(QStringLiteral("sshd_config"))});
        if (!server_.waitForStarted()) {
            why = QStringLiteral("sshd did not start");
            return false;
        }
        // Polls up to 100 times at 50 ms, about five seconds in all, until a connection succeeds.
        for (int tries = 0; tries < 100 && !listening(); ++tries) QThread::msleep(50);
        if (!listening()) {
            why = QStringLiteral("sshd is not listening");
            return false;
        }
        return true;
    }

    // Where the test keeps its files, and what the program needs to find ssh.
    QString path(const QString& name) const { return folder_.path() + QLatin1Char('/') + name; }
    // The wrapper folder goes before the inherited PATH, and the agent socket variable is set to
    // empty text.
    QList<std::pair<QString, QString>> environment() const {
        return {{QStringLiteral("PATH"),
                 path(QStringLiteral("bin")) + QLatin1Char(':') + qEnvironmentVariable("PATH")},
                {QStringLiteral("SSH_AUTH_SOCK"), QString()}};
    }
    // A program the remote side finds before the system's (zstd, say).
    void replaceRemoteProgram(const QString& name, const QByteArray& script) {
        // Written under remote-bin with owner execute permission; the server's PATH finds it
        // before the system folders.
        write(QStringLiteral("remote-bin/") + name, script);
        QFile::setPermissions(path(QStringLiteral("remote-bin/") + name),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

  private:
    // A file that cannot be read gives empty bytes.
    static QByteArray readFile(const QString& name) {
        QFile file(name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Names are taken relative to the test folder; a failed or short write stops the test run.
    void write(const QString& name, const QByteArray& bytes) {
        QFile file(path(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(name));
    }
    static QByteArray currentUser() {
        QProcess id;
        id.start(QStringLiteral("id"), {QStringLiteral("-un")});
        id.waitForFinished();
        return id.readAllStandardOutput().trimmed();
    }
    // Succeeds only when the command finishes in the default wait with exit code 0; otherwise
    // `why` holds the command name and its error output.
    static bool run(const QStringList& command, QString& why) {
        QProcess process;
        process.start(command.first(), command.mid(1));
        if (process.waitForFinished() && process.exitCode() == 0) return true;
        why = command.first() + QStringLiteral(": ") +
              QString::fromLocal8Bit(process.readAllStandardError());
        return false;
    }
    // Binding with port 0 lets the kernel choose a free port on the first listen address; the port
    // is read back and the socket closed before sshd is started.
    static int freePort() {
        const int s = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(0x7f000002);
        ::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t size = sizeof address;
        ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &size);
        ::close(s);
        return ntohs(address.sin_port);
    }
    // One connection attempt to the last listen address; success means sshd is accepting.
    bool listening() const {
        const int s = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(quint16(port_));
        address.sin_addr.s_addr = htonl(0x7f000004);
        const bool connected =
            ::connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        ::close(s);
        return connected;
    }

    QTemporaryDir folder_;
    QProcess server_;
    int port_ = 0;
};

}  // namespace varrowby::test
