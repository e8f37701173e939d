/*
 * Runs a join from the window. It checks that files are listed and that the output folder exists,
 * connects to any remote hosts, builds a join request from the options, and runs it off the GUI
 * thread with WindowHost serving the engine. WindowHost drives the progress bar, answers the
 * engine's stop questions from the shared stop request, and gathers the unreadable count, the
 * stampless names, the stamp warnings and the entries the time window dropped. When the run ends,
 * these tallies make up the "Done." message, and the button pressed there opens the result or
 * shows its folder.
 */
#include "join/window/start_joining.h"

#include "join/request/telling_names.h"
#include "join/run/run_join.h"
#include "join/window/join_thread.h"
#include "platform/event_yield.h"
#include "platform/files/path_routines.h"
#include "platform/remote/remote_hosts.h"
#include "platform/progress_text.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QRadioButton>
#include <algorithm>

namespace varrowby {

namespace {

// The separator the options choose now, tested from the first option to the last.
QByteArray selectedSeparator(const JoinWindow& window) {
    // Indexed like `separators`. For index 3 the custom box's text is used instead of this table.
    static const QByteArray fixed[] = {QByteArray(), QByteArray(" "), QByteArray(","), QByteArray(),
                                       QByteArray("\t")};
    for (size_t k = 0; k < window.separators.size(); ++k) {
        if (!window.separators[k]->isChecked()) continue;
        // The custom text is converted with the local 8-bit encoding, so its bytes depend on the
        // system locale.
        return k == 3 ? window.customSeparator.text().toLocal8Bit() : fixed[k];
    }
    // When no option is checked, the separator is empty.
    return {};
}

// Serves the engine from the window: progress, yields, entries and reports.
class WindowHost final : public WindowJoinHost {
  public:
    // Files are named in the box as short as tells them apart, as labels name
    // them: `names` for the listed `paths`.
    // `remote`: the hosts of the files elsewhere, reached for this run, and
    // those files by their entries.
    WindowHost(JoinWindow& window, ErrorTrap& trap, int entryStep, const QStringList& paths,
               const QStringList& names, RemoteHosts* remote,
               QHash<QString, RemoteName> remoteFiles)
        : window_(window),
          trap_(trap),
          entryStep_(entryStep),
          remote_(remote),
          remoteFiles_(std::move(remoteFiles)) {
        // `names` must have an entry for each of `paths`, in the same order. A path listed twice
        // keeps its last name.
        for (qsizetype k = 0; k < paths.size(); ++k) shortNames_.insert(paths[k], names[k]);
    }

    // Called as the engine reaches each file. Indices count from 1, like the list's. It fills
    // `file` with the path as text and as encoded bytes, gives a remote file a stream from its
    // host, and updates the bar. It then lets pending window events run and answers Stop if the
    // user stopped in the meantime.
    Flow beginFile(int index, std::optional<InputName>& file) override {
        QString path;
        // The list can shrink while events run mid-join. An index past its end is therefore
        // reported instead of read, and `file` is left untouched.
        if (index <= window_.list.count()) {
            path = window_.list.text(index);
            file = InputName{path, QFile::encodeName(path)};
            if (const auto remote = remoteFiles_.constFind(path); remote != remoteFiles_.cend())
                file->stream = remote_->opener(*remote);
        } else {  // the entry left the list while the run yielded
            trap_.report(QStringLiteral("Index out of bounds"), entryStep_);
        }
        // Shows the percent from the last progressed() call, because the count for this file has
        // not arrived yet.
        window_.progress.setValue(percent_);
        processing_ =
            QCoreApplication::translate("varrowby::Form1", "Processing: ") + GetFileName(path);
        window_.progress.setFormat(processing_);
        // The window handles clicks and keys here, so a Stop pressed just now is seen by the check
        // below.
        window_.platform.events.processPendingEvents();
        // Set again after the events, so the hourglass shows while the file is read.
        window_.pointer.set(PointerSetting::Hourglass);
        return window_.stop.stopped() ? Flow::Stop : Flow::GoOn;
    }
    // Both checkpoints only ask whether the user stopped. The byte count is ignored here because
    // progress arrives through progressed().
    Flow read(qint64) override { return flow(); }
    Flow wroteEntry() override { return flow(); }
    void progressed(qint64 done, qint64 total) override {
        // An integer percent, capped at 100. For example, 3,000 done of 8,000 gives 300,000 /
        // 8,000 = 37. A total of zero gives 0.
        percent_ = total > 0 ? int(std::min<qint64>(done * 100 / total, 100)) : 0;
        window_.progress.setValue(percent_);
        // With remote hosts, the bar's text switches between the receive counts and the current
        // file's name.
        if (remote_) showArriving();
    }
    // "Permission denied: /var/log/secure.log"
    void failed(int step, const IoError& error) override {
        // The engine's step number serves as the report's line.
        trap_.report(error.reason + QStringLiteral(": ") + error.path, step);
        // A write step concerns the output rather than an input, so only failures at other steps
        // count toward the files left out.
        if (step != join_steps::VerticalWrite && step != join_steps::HorizontalWrite) ++leftOut_;
    }
    void noTimestamps(const QString& path, const QByteArray&) override {
        // Kept under the short name the labels use, for the Done message.
        stampless_ << shortName(path);
    }
    void stampWarning(const QString& path, const StampWarning& warning) override {
        warnings_ << shortName(path) + QStringLiteral(": ") +
                         stampWarningText(warning, WarningReader::Window);
    }
    // Adds up across every call of the run.
    void outsideTimeWindow(qint64 entries) override { outsideWindow_ += entries; }
    // An entry that left the list is reported when its turn comes, not ahead.
    bool canBeginAhead(int index) const override { return index <= window_.list.count(); }
    // Entries that could not be read (or had left the list) and were reported.
    int leftOut() const { return leftOut_; }
    // Names of the files the merge by time found no stamps in.
    const QStringList& stampless() const { return stampless_; }
    // What had to be assumed to read the files' stamps, one line each.
    const QStringList& warnings() const { return warnings_; }
    // Entries the time window left out.
    qint64 outsideWindow() const { return outsideWindow_; }

  private:
    // Reads the same stop request that beginFile checks, once per block or entry.
    Flow flow() const { return window_.stop.stopped() ? Flow::Stop : Flow::GoOn; }
    // While files of other machines are still coming: the bytes received of
    // each host ("Receiving: web1 12.5 MB, db1 3.1 MB").
    void showArriving() {
        QStringList hosts;
        for (const auto& [host, bytes] : remote_->arriving())
            hosts << QFile::decodeName(host) + QLatin1Char(' ') +
                         QLocale().formattedDataSize(bytes);
        // When no host has bytes still arriving, the bar goes back to naming the file being
        // processed.
        if (hosts.isEmpty()) {
            window_.progress.setFormat(processing_);
            return;
        }
        window_.progress.setFormat(QCoreApplication::translate("varrowby::Form1", "Receiving: ") +
                                   hosts.join(QStringLiteral(", ")));
    }
    QString shortName(const QString& path) const {
        // A path missing from the list falls back to its plain file name.
        return shortNames_.value(path, GetFileName(path));
    }

    JoinWindow& window_;
    ErrorTrap& trap_;
    int entryStep_;
    RemoteHosts* remote_;
    // Maps a listed path to its remote name. Only the paths found here get a stream from a host.
    QHash<QString, RemoteName> remoteFiles_;
    int leftOut_ = 0;
    QStringList stampless_;
    QStringList warnings_;
    QHash<QString, QString> shortNames_;  // each listed path: its telling name
    qint64 outsideWindow_ = 0;
    int percent_ = 0;  // of the bytes to read, read so far
    QString processing_;  // what the progress bar says of the file begun
};

// What the window's options ask for; nothing when no direction is chosen.
// Labels name the files by `names`, as short as tells them apart.
std::optional<JoinRequest> joinRequestOf(const JoinWindow& window, int fileCount,
                                         const QString& outputPath, const QStringList& names) {
    JoinRequest request;
    // Directions are tested in the order vertical, horizontal, by time, and the first checked one
    // wins.
    if (window.vertical.isChecked())
        request.direction = JoinDirection::Vertical;
    else if (window.horizontal.isChecked())
        request.direction = JoinDirection::Horizontal;
    else if (window.byTime.isChecked())
        request.direction = JoinDirection::ByTime;
    else
        return std::nullopt;
    request.fileCount = fileCount;
    request.separator = selectedSeparator(window);
    request.outputPath = outputPath;
    window.choices.applyTo(request);
    // `label` is read after the menu's choices are applied. Names are encoded with the file-name
    // encoding, one per listed file, in list order.
    if (request.label)
        for (const QString& name : names) request.labelNames.push_back(QFile::encodeName(name));
    return request;
}

// "No timestamps were recognised in 2 files, so their lines come first: a.log, b.log."
QString stamplessParagraph(const QStringList& names) {
    // With 8 names, for example, five are listed and " and 3 more" is added.
    constexpr qsizetype kNamesShown = 5;
    QString listed = names.mid(0, kNamesShown).join(QStringLiteral(", "));
    if (names.size() > kNamesShown)
        listed += QCoreApplication::translate("varrowby::Form1", " and %1 more")
                      .arg(names.size() - kNamesShown);
    // A single file gets the singular sentence without a count. Otherwise the count comes first
    // and the listed names second.
    return names.size() == 1
               ? QCoreApplication::translate(
                     "varrowby::Form1",
                     "No timestamps were recognised in 1 file, so its lines come first: %1.")
                     .arg(listed)
               : QCoreApplication::translate("varrowby::Form1",
                                             "No timestamps were recognised in %1 files, so their "
                                             "lines come first: %2.")
                     .arg(names.size())
                     .arg(listed);
}

// Each paragraph after the first appears only when it has something to report, and paragraphs are
// separated by blank lines.
QString doneMessage(const QString& outputPath, int leftOut, int fileCount,
                    const QStringList& stampless, qint64 outsideWindow,
                    const QStringList& warnings, const QStringList& setAside) {
    QString text = QCoreApplication::translate("varrowby::Form1", "Done.") +
                   QStringLiteral("\r\r") + outputPath + QStringLiteral("\r\n\r\n") +
                   QCoreApplication::translate("varrowby::Form1", "was created.");
    // Exactly one file takes the singular verb, for example "1 of 4 files could not be read and
    // was left out."
    if (leftOut > 0)
        text +=
            QStringLiteral("\r\n\r\n") +
            (leftOut == 1
                 ? QCoreApplication::translate("varrowby::Form1",
                                               "%1 of %2 files could not be read and was left out.")
                 : QCoreApplication::translate(
                       "varrowby::Form1", "%1 of %2 files could not be read and were left out."))
                .arg(leftOut)
                .arg(fileCount);
    if (!stampless.isEmpty()) text += QStringLiteral("\r\n\r\n") + stamplessParagraph(stampless);
    if (outsideWindow > 0)
        text += QStringLiteral("\r\n\r\n") +
                (outsideWindow == 1
                     ? QCoreApplication::translate("varrowby::Form1",
                                                   "The time window left out 1 entry.")
                     : QCoreApplication::translate("varrowby::Form1",
                                                   "The time window left out %1 entries.")
                           .arg(outsideWindow));
    if (!warnings.isEmpty())
        text += QStringLiteral("\r\n\r\n") +
                QCoreApplication::translate("varrowby::Form1", "Stamps read with an assumption:") +
                QStringLiteral("\r\n") + warnings.join(QStringLiteral("\r\n"));
    if (!setAside.isEmpty())
        text += QStringLiteral("\r\n\r\n") +
                QCoreApplication::translate("varrowby::Form1",
                                            "Stored choices that could not be used, set back:") +
                QStringLiteral("\r\n") + setAside.join(QStringLiteral("\r\n"));
    return text;
}

}  // namespace

// Close does nothing. The other two actions are passed to the shell.
void openResult(Shell& shell, const QString& path, Dialogs::ResultAction action) {
    if (action == Dialogs::ResultAction::Open) shell.openFile(path);
    if (action == Dialogs::ResultAction::ShowInFolder) shell.showInFolder(path);
}

void PushButton2_Click(JoinWindow& window) {
    // Events processed during a run can trigger Start again, and such a click returns here at
    // once.
    if (window.joinBusy) return;
    window.joinBusy = true;
    // Cleared so that an earlier Escape does not carry into this run.
    window.stop.escape = false;
    ErrorTrap trap(window.platform.dialogs, kFormModule + QStringLiteral("PushButton2_Click"));
    Dialogs& dialogs = window.platform.dialogs;

    // An empty list or a missing folder only shows a message, and no join is started.
    if (window.list.count() == 0) {
        dialogs.message(window.applicationTitle,
                        QCoreApplication::translate("varrowby::Form1", "No files added."));
    } else if (!IsDirectory(expandHome(window.outputFolder.text()))) {
        dialogs.message(
            window.applicationTitle,
            QCoreApplication::translate("varrowby::Form1",
                                        "Folder does not exist. Please select another folder."));
    } else {
        // Marks the join as the running long command. finish() below closes it on every path
        // through this branch.
        RunningCommand running(window.stop, LongCommand::Join);
        window.pointer.set(PointerSetting::Hourglass);
        // The folder box text, with the home folder expanded, then "/" and the Join menu's output
        // name.
        const QString outputPath = CollapseBackslashes(
            expandHome(window.outputFolder.text()) + QLatin1Char('/') + window.choices.outputName);
        const int fileCount = window.list.count();
        JoinThreadHooks hooks;
        // List entries count from 1. The same paths size the progress, supply the names and are
        // checked for remote hosts.
        for (int i = 1; i <= fileCount; ++i) hooks.sizedPaths << window.list.text(i);
        const QStringList names = tellingNames(hooks.sizedPaths);
        // The hosts of the files elsewhere are reached first, all at once.
        std::vector<RemoteName> remoteFiles;
        QHash<QString, RemoteName> remoteEntries;
        QList<QByteArray> hosts;
        // Each remote path is recorded three ways: its host for connecting, a path-to-name entry
        // for the host's streams, and a name to fetch ahead. A host appears once for each of its
        // files.
        for (const QString& path : hooks.sizedPaths)
            if (std::optional<RemoteName> name = remoteNameOf(QFile::encodeName(path))) {
                hosts << name->host;
                remoteEntries.insert(path, *name);
                remoteFiles.push_back(std::move(*name));
            }
        std::optional<RemoteHosts> remote;
        if (!hosts.isEmpty()) {
            remote.emplace();
            // All hosts are connected through workBesideWindow with the window's events. Fetching
            // ahead starts only after that.
            workBesideWindow(window.platform.events, [&] { remote->connect(hosts); });
            remote->fetchAhead(remoteFiles);
        }
        // Stays Failed when no direction is chosen or the run throws, so neither message below
        // appears in those cases.
        JoinOutcome outcome = JoinOutcome::Failed;
        const bool vertical = window.vertical.isChecked();
        // Horizontal and by-time runs both report entry failures under HorizontalEntry.
        WindowHost host(window, trap,
                        vertical ? join_steps::VerticalEntry : join_steps::HorizontalEntry,
                        hooks.sizedPaths, names, remote ? &*remote : nullptr,
                        std::move(remoteEntries));
        const std::optional<JoinRequest> request =
            joinRequestOf(window, fileCount, outputPath, names);
        // Anything the engine cannot turn into a report of its own (memory
        // running out on a gigantic line, say) is reported here.
        if (request)
            trap.step(vertical ? 118 : 146,
                      [&] { outcome = runJoinOffGuiThread(*request, host, hooks); });
        // Restored whatever the outcome, including after a trapped exception.
        window.pointer.set(PointerSetting::Default);
        window.progress.setValue(0);
        window.progress.setFormat(idleProgressText());
        // True only for a user's stop, not for one caused by the window closing.
        running.finish(outcome == JoinOutcome::Cancelled && !window.stop.closing);
        if (outcome == JoinOutcome::NothingRead)
            dialogs.message(
                window.applicationTitle,
                fileCount == 1
                    ? QCoreApplication::translate("varrowby::Form1",
                                                  "Nothing was joined: the file could not be read.")
                    : QCoreApplication::translate(
                          "varrowby::Form1",
                          "Nothing was joined: none of the %1 files could be read.")
                          .arg(fileCount));
        if (outcome == JoinOutcome::Written) {
            // Only a run that wrote its output is remembered as the last result.
            window.lastResult = outputPath;
            const Dialogs::ResultAction action = dialogs.resultMessage(
                window.applicationTitle,
                doneMessage(outputPath, host.leftOut(), fileCount, host.stampless(),
                            host.outsideWindow(), host.warnings(), window.choices.setAside));
            window.choices.setAside.clear();  // told once
            // Opening runs in its own trap step, so a failure there is reported after the Done box
            // has closed.
            trap.step(216, [&] { openResult(window.platform.shell, outputPath, action); });
        }
    }
    // Reached on every path, including the early messages, which releases the reentry guard.
    window.joinBusy = false;
}

}  // namespace varrowby
