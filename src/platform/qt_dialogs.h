#pragma once

#include "platform/dialogs.h"

namespace varrowby {

// The real dialogs: QMessageBox, QInputDialog and QFileDialog.
class QtDialogs : public Dialogs {
  public:
    void message(const QString& title, const QString& text) override;
    bool askYesNo(const QString& title, const QString& text) override;
    void reportError(const QString& text) override;
    QString inputBox(const QString& prompt, const QString& title,
                     const QString& defaultAnswer) override;
    QString openFiles(QWidget* owner, const QString& title, const QString& filter,
                      const QString& startFolder) override;
    QString browseForFolder(QWidget* owner, const QString& prompt,
                            const QString& startFolder) override;
    ResultAction resultMessage(const QString& title, const QString& text) override;
    bool askTimeWindow(const QString& title, const QString& explanation, QString& since,
                       QString& until) override;
};

// The open-file result text for a list of chosen paths (see Dialogs::openFiles);
// raises error 20476 when it passes kOpenFileResultLimit characters.
QString openFileResultText(const QStringList& paths);

}  // namespace varrowby
