/*
 * Implements the test fakes declared in fake_platform.h. Each dialog method adds a ShownDialog to
 * `shown`, then returns the first scripted answer from its queue, removing it, or a cancel-like
 * default when the queue is empty. FailableSettingsStore wraps the real store and throws
 * Permission denied for the chosen keys. TestPlatform clears the settings file on construction,
 * hands its fakes to Form1, and reads the store directly for checks.
 */
#include "support/fake_platform.h"

#include "filelist/file_list_view.h"
#include "platform/file_list.h"

#include <QSettings>

namespace varrowby::test {

// The hook runs after the message is recorded, so a test can act while the program waits on the
// message.
void FakeDialogs::message(const QString& title, const QString& text) {
    shown.append({ShownDialog::Message, title, text});
    if (onMessage) onMessage();
}

// An empty queue answers No.
bool FakeDialogs::askYesNo(const QString& title, const QString& text) {
    shown.append({ShownDialog::Question, title, text});
    return yesNoAnswers.isEmpty() ? false : yesNoAnswers.takeFirst();
}

// The title is fixed because the interface passes only the text.
void FakeDialogs::reportError(const QString& text) {
    shown.append({ShownDialog::ErrorReport, QStringLiteral("Application Error"), text});
}

// The prompt goes into `text` and the offered default is kept for checks; an empty queue gives an
// empty string, the same as Cancel.
QString FakeDialogs::inputBox(const QString& prompt, const QString& title,
                              const QString& defaultAnswer) {
    shown.append({ShownDialog::InputBox, title, prompt});
    lastInputDefault = defaultAnswer;
    return inputAnswers.isEmpty() ? QString() : inputAnswers.takeFirst();
}

// Answers are functions called only at pick time, so a test can create files or throw at that
// moment; the start folder is recorded as the text.
QString FakeDialogs::openFiles(QWidget*, const QString& title, const QString& filter,
                               const QString& startFolder) {
    shown.append({ShownDialog::OpenFiles, title, startFolder});
    lastOpenFilesFilter = filter;
    return openFileAnswers.isEmpty() ? QString() : openFileAnswers.takeFirst()();
}

QString FakeDialogs::browseForFolder(QWidget*, const QString& prompt, const QString& startFolder) {
    shown.append({ShownDialog::BrowseFolder, prompt, startFolder});
    return folderAnswers.isEmpty() ? QString() : folderAnswers.takeFirst();
}

// Goes through message(), so it is recorded as a Message and also fires onMessage; an empty queue
// answers Close.
Dialogs::ResultAction FakeDialogs::resultMessage(const QString& title, const QString& text) {
    message(title, text);
    return resultAnswers.isEmpty() ? ResultAction::Close : resultAnswers.takeFirst();
}

// The incoming window is saved before any overwrite; with no scripted answer, `since` and `until`
// are left as they were and false means Cancel.
bool FakeDialogs::askTimeWindow(const QString& title, const QString& explanation, QString& since,
                                QString& until) {
    shown.append({ShownDialog::TimeWindow, title, explanation});
    lastTimeWindowShown = {since, until};
    if (timeWindowAnswers.isEmpty()) return false;
    std::tie(since, until) = timeWindowAnswers.takeFirst();
    return true;
}

// Texts of the given kind, in the order shown.
QStringList FakeDialogs::texts(ShownDialog::Kind kind) const {
    QStringList result;
    for (const ShownDialog& dialog : shown)
        if (dialog.kind == kind) result << dialog.text;
    return result;
}

// When the flag is set the address is not recorded, so `openedUrls` lists only successful opens.
void FakeShell::openUrl(const QString& address) {
    if (failToOpenUrl) throw RuntimeError(errors::FileNotFound, QStringLiteral("File not found"));
    openedUrls << address;
}

// A key in `failingKeys` throws before the real store is read.
QString FailableSettingsStore::GetSetting(const QString& application, const QString& section,
                                          const QString& key, const QVariant& defaultValue) {
    if (failingKeys.count(key))
        throw RuntimeError(errors::PermissionDenied, QStringLiteral("Permission denied"));
    return QtSettingsStore::GetSetting(application, section, key, defaultValue);
}

// Writes fail for keys in either set, so `failingWriteKeys` makes only saving fail.
void FailableSettingsStore::SaveSetting(const QString& application, const QString& section,
                                        const QString& key, const QString& value) {
    if (failingKeys.count(key) || failingWriteKeys.count(key))
        throw RuntimeError(errors::PermissionDenied, QStringLiteral("Permission denied"));
    QtSettingsStore::SaveSetting(application, section, key, value);
}

// Each test starts with an empty settings file, whatever a previous test left.
TestPlatform::TestPlatform() {
    clearSettingsStore();
}

Platform TestPlatform::platform() {
    return Platform{dialogs, shell, events, mouse, random, settings, programFolder_.path()};
}

// The form receives the fakes and the temporary program folder through platform(); the
// TestPlatform must outlive it.
std::unique_ptr<Form1> TestPlatform::makeForm() {
    return std::make_unique<Form1>(platform());
}

// Reads the file directly, bypassing any failing keys; a missing key and a stored empty string
// both give empty text here, so isStored tells them apart.
QString TestPlatform::stored(const QString& key) const {
    QSettings store(QSettings::IniFormat, QSettings::UserScope, settings::kApplication);
    return store.value(settings::kSection + QLatin1Char('/') + key).toString();
}

bool TestPlatform::isStored(const QString& key) const {
    QSettings store(QSettings::IniFormat, QSettings::UserScope, settings::kApplication);
    return store.contains(settings::kSection + QLatin1Char('/') + key);
}

void TestPlatform::store(const QString& key, const QString& value) {
    QtSettingsStore().SaveSetting(settings::kApplication, settings::kSection, key, value);
}

// List indices run from 1 to count(), both ends included.
QStringList listEntries(const Form1& form) {
    QStringList texts;
    FileList list(*form.ListView1);
    for (int i = 1; i <= list.count(); ++i) texts << list.text(i);
    return texts;
}

// sync() writes the emptied store out at once, so a store opened afterwards sees no keys.
void clearSettingsStore() {
    QSettings store(QSettings::IniFormat, QSettings::UserScope, settings::kApplication);
    store.clear();
    store.sync();
}

}  // namespace varrowby::test
