/*
 * Implements Shell through Qt's desktop services and the session D-Bus, along with the event-yield
 * and mouse-position services. openFile and openUrl raise FileNotFound when the desktop refuses
 * the request, while openFolder ignores failure. showInFolder asks the freedesktop file manager to
 * select the item and falls back to opening the containing folder.
 */
#include "platform/qt_shell.h"

#include "platform/runtime_error.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

namespace varrowby {

void QtShell::openFolder(const QString& path) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void QtShell::openUrl(const QString& address) {
    // Strict parsing makes a malformed address an invalid URL, which openUrl refuses, so it is
    // reported like an unreachable site.
    if (!QDesktopServices::openUrl(QUrl(address, QUrl::StrictMode)))
        throw RuntimeError(errors::FileNotFound,
                           QStringLiteral("Could not open the web site %1").arg(address));
}

QString QtShell::desktopFolder() {
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // The desktop is used only when its location exists as a folder; otherwise the home folder is
    // used.
    if (!desktop.isEmpty() && QFileInfo(desktop).isDir()) return QDir::cleanPath(desktop);
    return QDir::cleanPath(QDir::homePath());
}

void QtShell::openFile(const QString& path) {
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        throw RuntimeError(errors::FileNotFound, QStringLiteral("Could not open %1").arg(path));
}

// The file manager's own way to show a file selected in its folder; the folder
// alone where no file manager answers it.
void QtShell::showInFolder(const QString& path) {
    QDBusInterface fileManager(QStringLiteral("org.freedesktop.FileManager1"),
                               QStringLiteral("/org/freedesktop/FileManager1"),
                               QStringLiteral("org.freedesktop.FileManager1"),
                               QDBusConnection::sessionBus());
    if (fileManager.isValid()) {
        const QDBusMessage reply =
            fileManager.call(QStringLiteral("ShowItems"),
                             QStringList{QUrl::fromLocalFile(path).toString()}, QString());
        // An error reply or no reply falls through to opening the folder.
        if (reply.type() == QDBusMessage::ReplyMessage) return;
    }
    openFolder(QFileInfo(path).absolutePath());
}

void QtEventYield::processPendingEvents() {
    constexpr qint64 kAtMostEveryMs = 10;
    // The first call always processes, because the timer is not yet valid. With calls at 0, 4 and
    // 12 ms, the 4 ms call is skipped, since the interval counts from the end of the last
    // processing.
    if (sinceProcessed_.isValid() && sinceProcessed_.elapsed() < kAtMostEveryMs) return;
    QCoreApplication::processEvents();
    sinceProcessed_.start();
}

QPoint QtMousePosition::screenPosition() {
    return QCursor::pos();
}

}  // namespace varrowby
