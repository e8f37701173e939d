/*
 * Adds files on other machines. The user types HOST:PATH names, and the first word that does not
 * parse sends the box back with the reason and the typed text kept. The hosts are then connected
 * and each name expanded inside workBesideWindow while the hourglass shows. The resulting paths
 * are appended at the bottom, and any host or expansion problems are listed in one message.
 */
#include "filelist/remote_commands.h"

#include "platform/event_yield.h"
#include "platform/remote/remote_hosts.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>

namespace varrowby {

void addRemoteFiles(FileListWindow& window) {
    Dialogs& dialogs = window.platform.dialogs;
    const QString title = QCoreApplication::translate("varrowby::Form1", "Add Remote Files");
    const QString prompt = QCoreApplication::translate(
        "varrowby::Form1",
        "Files on other machines, as HOST:PATH (web1:/var/log/syslog), separated by blanks. "
        "A pattern (web1:/var/log/syslog*) is expanded there. They are read through ssh, "
        "with your own keys and configuration.");
    QString typed;
    std::vector<RemoteName> names;
    // Repeats until every word parses or the answer is empty; an empty answer adds nothing.
    for (QString reason;;) {
        typed = dialogs.inputBox(promptWithReason(reason, prompt), title, typed).trimmed();
        if (typed.isEmpty()) return;
        names.clear();
        reason.clear();
        for (const QString& given :
             typed.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
            std::optional<RemoteName> name = remoteNameOf(QFile::encodeName(given));
            if (!name) {
                reason = QCoreApplication::translate("varrowby::Form1", "'%1' is not HOST:PATH.")
                             .arg(given);
                // The names parsed before the bad word are thrown away on the next pass.
                break;
            }
            names.push_back(std::move(*name));
        }
        if (reason.isEmpty()) break;
    }

    QList<QByteArray> hosts;
    for (const RemoteName& name : names) hosts << name.host;
    QStringList added, problems;
    window.pointer.set(PointerSetting::Hourglass);
    workBesideWindow(window.platform.events, [&] {
        RemoteHosts remote;
        remote.connect(hosts);
        for (const RemoteName& name : names) {
            const QString written = QFile::decodeName(name.written());
            // A host that failed is reported once, however many names use it, and all of its names
            // are skipped.
            if (const QString problem = remote.problemOf(name.host); !problem.isEmpty()) {
                const QString told = QFile::decodeName(name.host) + QStringLiteral(": ") + problem;
                if (!problems.contains(told)) problems << told;
                continue;
            }
            QString error;
            const std::optional<QList<QByteArray>> paths = remote.expand(name, error);
            // A failed expansion adds nothing for that name, but the other names go on.
            if (!paths) problems << written + QStringLiteral(": ") + error;
            for (const QByteArray& path : paths.value_or(QList<QByteArray>()))
                added << QFile::decodeName(RemoteName{name.host, path}.written());
        }
    });
    window.pointer.set(PointerSetting::Default);
    // Appended only after all the remote work and the pointer reset, so the list does not change
    // while the hosts are read.
    window.list.AddFilesToList(added);
    if (!problems.isEmpty())
        dialogs.message(window.applicationTitle,
                        QCoreApplication::translate("varrowby::Form1", "These were not added:") +
                            QStringLiteral("\r\r") + problems.join(QStringLiteral("\r")));
}

}  // namespace varrowby
