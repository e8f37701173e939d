#include "platform/qt_shell.h"

#include "platform/runtime_error.h"

#include <QCoreApplication>
#include <QCursor>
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
    if (!QDesktopServices::openUrl(QUrl(address, QUrl::StrictMode)))
        throw RuntimeError(errors::FileNotFound,
                           QStringLiteral("Could not open the web site %1").arg(address));
}

QString QtShell::desktopFolder() {
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (!desktop.isEmpty() && QFileInfo(desktop).isDir()) return QDir::cleanPath(desktop);
    return QDir::cleanPath(QDir::homePath());
}

void QtEventYield::processPendingEvents() {
    constexpr qint64 kAtMostEveryMs = 10;
    if (sinceProcessed_.isValid() && sinceProcessed_.elapsed() < kAtMostEveryMs) return;
    QCoreApplication::processEvents();
    sinceProcessed_.start();
}

QPoint QtMousePosition::screenPosition() {
    return QCursor::pos();
}

}  // namespace varrowby
