#pragma once

#include "app/form1.h"
#include "platform/platform.h"

#include <QList>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <set>

namespace varrowby::test {

// A dialog the program showed, as the fake recorded it.
struct ShownDialog {
    enum Kind {
        Message,
        Question,
        ErrorReport,
        InputBox,
        OpenFiles,
        BrowseFolder,
        TimeWindow
    } kind;
    QString title;
    QString text;  // the message, the prompt, or the starting folder
};

// Answers every dialog from scripted queues and records what was shown.
class FakeDialogs : public Dialogs {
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
    // Shown as a message; answered from resultAnswers.
    ResultAction resultMessage(const QString& title, const QString& text) override;
    bool askTimeWindow(const QString& title, const QString& explanation, QString& since,
                       QString& until) override;

    QStringList texts(ShownDialog::Kind kind) const;
    QStringList messages() const { return texts(ShownDialog::Message); }
    QStringList errorReports() const { return texts(ShownDialog::ErrorReport); }

    QList<ShownDialog> shown;
    QList<bool> yesNoAnswers;                              // default No
    QStringList inputAnswers;                              // default Cancel
    QList<std::function<QString()>> openFileAnswers;       // default Cancel; may throw
    QStringList folderAnswers;                             // default Cancel
    QList<ResultAction> resultAnswers;                     // default Close (OK)
    QList<std::pair<QString, QString>> timeWindowAnswers;  // default Cancel
    std::pair<QString, QString> lastTimeWindowShown;
    QString lastInputDefault;
    QString lastOpenFilesFilter;
    std::function<void()> onMessage;  // runs while a message is shown
};

class FakeShell : public Shell {
  public:
    void openFolder(const QString& path) override { openedFolders << path; }
    void openUrl(const QString& address) override;
    QString desktopFolder() override { return desktop; }
    void openFile(const QString& path) override { openedFiles << path; }
    void showInFolder(const QString& path) override { shownInFolder << path; }

    QString desktop = QStringLiteral("/home/someone/Desktop");
    bool failToOpenUrl = false;
    QStringList openedFolders;
    QStringList openedUrls;
    QStringList openedFiles;
    QStringList shownInFolder;
};

class FakeEventYield : public EventYield {
  public:
    void processPendingEvents() override {
        ++count;
        if (onYield) onYield();
    }
    int count = 0;
    std::function<void()> onYield;  // what "the user" does while the command yields
};

class FakeMousePosition : public MousePosition {
  public:
    QPoint screenPosition() override { return position; }
    QPoint position{0, 330};
};

class FakeRandomDraw : public RandomDraw {
  public:
    void seedWithTimeOfDay() override { seeded = true; }
    double uniform() override { return value; }
    double value = 0.5;  // draws 51
    bool seeded = false;
};

// The real store in the test's temporary home, with keys that can be made to fail.
class FailableSettingsStore : public QtSettingsStore {
  public:
    QString GetSetting(const QString& application, const QString& section, const QString& key,
                       const QVariant& defaultValue) override;
    void SaveSetting(const QString& application, const QString& section, const QString& key,
                     const QString& value) override;
    std::set<QString> failingKeys;       // reads and writes fail
    std::set<QString> failingWriteKeys;  // only writes fail
};

// Fakes, a program folder and a fresh settings store for one test.
class TestPlatform {
  public:
    TestPlatform();
    Platform platform();
    std::unique_ptr<Form1> makeForm();
    QString programFolder() const { return programFolder_.path(); }
    // Reads the program's section of the store directly.
    QString stored(const QString& key) const;
    bool isStored(const QString& key) const;
    void store(const QString& key, const QString& value);

    FakeDialogs dialogs;
    FakeShell shell;
    FakeEventYield events;
    FakeMousePosition mouse;
    FakeRandomDraw random;
    FailableSettingsStore settings;

  private:
    QTemporaryDir programFolder_;
};

// The texts of the window's list entries, top to bottom.
QStringList listEntries(const Form1& form);

// Empties the settings store of the temporary home.
void clearSettingsStore();

}  // namespace varrowby::test
