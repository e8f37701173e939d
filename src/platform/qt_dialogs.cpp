/*
 * Implements the Dialogs interface with modal Qt message boxes, file pickers and small hand-built
 * forms. Each is parented to the active window and run with exec(), so the caller blocks until it
 * closes. inputBox and askTimeWindow build a QDialog from a fixed-size layout, a wrapped note and
 * an OK/Cancel row. openFiles packs the chosen paths into one NUL-separated text through
 * openFileResultText.
 */
#include "platform/qt_dialogs.h"

#include "platform/runtime_error.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace varrowby {

namespace {

QWidget* activeWindow() {
    // When no window of this program is active, this is null and the dialog opens as a top-level
    // window.
    return QApplication::activeWindow();
}

// The program's texts break their lines with CR, CR LF or LF alike; a label
// breaks only at LF.
QString withLineBreaks(QString text) {
    // CR LF must be replaced before lone CR; in the other order each CR LF would become two breaks
    // and leave a blank line.
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

// A prompt or an explanation above the fields: wrapped at a width that keeps
// its dialog inside a 1024 x 768 screen, whatever the language.
QLabel* wrappedNote(const QString& text, QWidget* parent) {
    auto* note = new QLabel(withLineBreaks(text), parent);
    note->setObjectName(QStringLiteral("prompt"));
    note->setTextFormat(Qt::PlainText);
    note->setWordWrap(true);
    constexpr int kNoteWidth = 520;
    // A fixed width makes the label wrap and grow in height instead. The fixed-size layouts then
    // size the dialog to fit it.
    note->setFixedWidth(kNoteWidth);
    return note;
}

QDialogButtonBox* okCancel(QDialog& dialog) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    // OK accepts and Cancel rejects, so exec() returns Accepted only for OK.
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    return buttons;
}

}  // namespace

void QtDialogs::message(const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, title, withLineBreaks(text), QMessageBox::Ok,
                    activeWindow());
    box.exec();
}

bool QtDialogs::askYesNo(const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, title, withLineBreaks(text),
                    QMessageBox::Yes | QMessageBox::No, activeWindow());
    return box.exec() == QMessageBox::Yes;
}

void QtDialogs::reportError(const QString& text) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Application Error"), text,
                    QMessageBox::Ok, activeWindow());
    box.exec();
}

QString QtDialogs::inputBox(const QString& prompt, const QString& title,
                            const QString& defaultAnswer) {
    QDialog dialog(activeWindow());
    dialog.setWindowTitle(title);
    auto* layout = new QVBoxLayout(&dialog);
    // The dialog takes the size of its contents and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(wrappedNote(prompt, &dialog));
    auto* answer = new QLineEdit(defaultAnswer, &dialog);
    answer->setObjectName(QStringLiteral("answer"));
    layout->addWidget(answer);
    layout->addWidget(okCancel(dialog));
    // Typing goes straight into the answer, which starts out holding the default.
    answer->setFocus();
    // Cancel or closing the window gives an empty string, the same as an accepted empty answer.
    return dialog.exec() == QDialog::Accepted ? answer->text() : QString();
}

// Worked case: /a/x.txt and /a/y.txt give "/a", NUL, "x.txt", NUL, "y.txt". /a/x and /b/y give
// NUL, "/a/x", NUL, "/b/y", with an empty folder part first. A single path comes back unchanged
// with no NUL, and no paths give an empty text.
QString openFileResultText(const QStringList& paths) {
    if (paths.isEmpty()) return {};
    if (paths.size() == 1) return paths.front();
    const QString folder = QFileInfo(paths.front()).absolutePath();
    const bool oneFolder = std::all_of(paths.begin(), paths.end(), [&](const QString& path) {
        return QFileInfo(path).absolutePath() == folder;
    });
    // Files from several folders (typed paths, recent files) keep their full paths.
    QString text = oneFolder ? folder : QString();
    for (const QString& path : paths)
        text += QChar(0) + (oneFolder ? QFileInfo(path).fileName() : path);
    if (text.size() > kOpenFileResultLimit)
        throw RuntimeError(errors::OpenFileResultTooLong,
                           QStringLiteral("The chosen file names do not fit in the result"));
    return text;
}

QString QtDialogs::openFiles(QWidget* owner, const QString& title, const QString& filter,
                             const QString& startFolder) {
    // A cancelled picker returns an empty list, which gives an empty result.
    const QStringList paths = QFileDialog::getOpenFileNames(owner, title, startFolder, filter);
    return openFileResultText(paths);
}

QString QtDialogs::browseForFolder(QWidget* owner, const QString& prompt,
                                   const QString& startFolder) {
    const QString chosen =
        QFileDialog::getExistingDirectory(owner, prompt, startFolder, QFileDialog::ShowDirsOnly);
    if (chosen.isEmpty()) return {};
    // The picker's path is normalised, and cancelling gives an empty result.
    return QDir::cleanPath(chosen);  // no final "/" except for "/" itself
}

Dialogs::ResultAction QtDialogs::resultMessage(const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, title, withLineBreaks(text), QMessageBox::Ok,
                    activeWindow());
    QPushButton* open =
        box.addButton(QCoreApplication::translate("QtDialogs", "Open"), QMessageBox::ActionRole);
    QPushButton* show = box.addButton(QCoreApplication::translate("QtDialogs", "Show in Folder"),
                                      QMessageBox::ActionRole);
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
    // OK, Escape or closing the box all give Close.
    if (box.clickedButton() == open) return ResultAction::Open;
    if (box.clickedButton() == show) return ResultAction::ShowInFolder;
    return ResultAction::Close;
}

bool QtDialogs::askTimeWindow(const QString& title, const QString& explanation, QString& since,
                              QString& until) {
    QDialog dialog(activeWindow());
    dialog.setWindowTitle(title);
    auto* form = new QFormLayout(&dialog);
    form->setSizeConstraint(QLayout::SetFixedSize);
    form->addRow(wrappedNote(explanation, &dialog));
    auto* from = new QLineEdit(since, &dialog);
    auto* to = new QLineEdit(until, &dialog);
    for (QLineEdit* field : {from, to})
        field->setPlaceholderText(QStringLiteral("2026-12-13 10:15:30"));
    from->setObjectName(QStringLiteral("since"));
    to->setObjectName(QStringLiteral("until"));
    form->addRow(QCoreApplication::translate("QtDialogs", "From:"), from);
    form->addRow(QCoreApplication::translate("QtDialogs", "Before:"), to);
    form->addRow(okCancel(dialog));
    // On cancel, since and until keep their values.
    if (dialog.exec() != QDialog::Accepted) return false;
    since = from->text().trimmed();
    until = to->text().trimmed();
    return true;
}

}  // namespace varrowby
