#pragma once

#include "platform/error_report.h"

#include <QString>

class QWidget;

namespace varrowby {

// Every modal dialog the program shows. Tests hand in a fake that answers them.
class Dialogs : public ErrorReporter {
  public:
    // A plain message: OK button, no icon.
    virtual void message(const QString& title, const QString& text) = 0;
    // A question with Yes and No; true for Yes.
    virtual bool askYesNo(const QString& title, const QString& text) = 0;
    // The text typed, or the empty text on Cancel.
    virtual QString inputBox(const QString& prompt, const QString& title,
                             const QString& defaultAnswer) = 0;
    // Chosen files. Returns the empty text on cancel, the full path for one file,
    // the folder followed by each name for files of one folder, or an empty folder
    // followed by each full path for files of several folders, all separated by NUL.
    // Throws RuntimeError 20476 when that text would pass kOpenFileResultLimit.
    virtual QString openFiles(QWidget* owner, const QString& title, const QString& filter,
                              const QString& startFolder) = 0;
    // A folder chooser; the chosen path without a final "/" (except "/"), or empty on cancel.
    virtual QString browseForFolder(QWidget* owner, const QString& prompt,
                                    const QString& startFolder) = 0;

    // The message that names a new result, with "Open" and "Show in Folder"
    // beside OK: which of the three was pressed.
    enum class ResultAction { Close, Open, ShowInFolder };
    virtual ResultAction resultMessage(const QString& title, const QString& text) = 0;
    // Two optional dates and times, shown as `since` and `until` and changed
    // there; false on Cancel. `explanation` says how they are written.
    virtual bool askTimeWindow(const QString& title, const QString& explanation, QString& since,
                               QString& until) = 0;
};

constexpr int kOpenFileResultLimit = 30000;

// A prompt shown again after a refused answer leads with the reason.
inline QString promptWithReason(const QString& reason, const QString& prompt) {
    return reason.isEmpty() ? prompt : reason + QStringLiteral("\r\r") + prompt;
}

}  // namespace varrowby
