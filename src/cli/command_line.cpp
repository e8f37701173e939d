#include "cli/command_line.h"

#include "cli/raw_arguments.h"
#include "cli/terminal_progress.h"
#include "join/join_engine.h"
#include "join/joined_output.h"
#include "join/timestamps/time_pattern.h"
#include "platform/input_file.h"
#include "platform/path_routines.h"
#include "platform/process_limits.h"
#include "platform/replacing_file.h"
#include "platform/terminal.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

namespace varrowby {

namespace {

constexpr int kDone = 0;
constexpr int kInputsLeftOut = 1;
constexpr int kUsageOrOutputFailed = 2;
constexpr int kOutputClosed = 128 + 13;  // as a program ended by SIGPIPE

const char kUsage[] =
    "Usage: varrowby --join=vertical|horizontal|time [--separator=TEXT] [--output=PATH] "
    "FILE...\nTry 'varrowby --help' for more information.\n";

void say(const QString& text) {
    std::fputs(qPrintable(QStringLiteral("varrowby: ") + text + QLatin1Char('\n')), stderr);
}

int usageError(const QString& text) {
    say(text);
    std::fputs(kUsage, stderr);
    return kUsageOrOutputFailed;
}

// The engine's callbacks for a join of files named on the command line.
class CommandLineCallbacks : public JoinCallbacks {
  public:
    CommandLineCallbacks(QStringList inputs, QList<QByteArray> nativeInputs, QByteArray separator,
                         TerminalProgress* progress)
        : inputs_(std::move(inputs)),
          nativeInputs_(std::move(nativeInputs)),
          separator_(std::move(separator)),
          progress_(progress) {}

    std::optional<QString> beginFile(int index) override {
        const QString path = inputs_.value(index - 1);
        current_ = nativeInputs_.value(index - 1);
        if (progress_)
            progress_->reading(path == QStringLiteral("-") ? QStringLiteral("stdin")
                                                           : QFileInfo(path).fileName());
        return path;
    }
    QByteArray separator() override { return separator_; }
    bool cancelled() override { return false; }  // Ctrl-C ends the program at once
    void read(qint64 bytes) override {
        if (progress_) progress_->advance(bytes);
    }
    void failed(int step, const QString& reason, const QString& path) override {
        if (progress_) progress_->clear();
        const bool writing =
            step == join_steps::VerticalWrite || step == join_steps::HorizontalWrite;
        // A reader that went away (| head) ends the run quietly, as with cat.
        if (writing && outputWasClosed()) return;
        say(path + QStringLiteral(": ") + reason);
        if (!writing) ++leftOut_;
    }
    // The file by the bytes it was named with.
    bool openInput(JoinInput& input, const QString&) override {
        return current_ == "-" ? input.openStandardInput() : input.open(current_);
    }
    void noTimestamps(const QString& path) override {
        if (progress_) progress_->clear();
        say(path + QStringLiteral(": no timestamps recognised; its lines come first"));
    }
    const std::vector<StampFormInUse>& stampForms() override {
        return forms_.empty() ? builtInStampForms() : forms_;
    }
    // Reads every file's stamps with this pattern instead of the built-in forms.
    void useTimePattern(TimePattern pattern) {
        pattern_ = std::move(pattern);
        forms_ = {{"--time-format", [this](std::string_view text, StampFields& fields) {
                       return pattern_->read(text, fields);
                   }}};
    }

    int leftOut() const { return leftOut_; }

  private:
    QStringList inputs_;
    QList<QByteArray> nativeInputs_;
    QByteArray current_;
    QByteArray separator_;
    TerminalProgress* progress_;
    int leftOut_ = 0;
    std::optional<TimePattern> pattern_;
    std::vector<StampFormInUse> forms_;
};

}  // namespace

int runCommandLine(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("varrowby"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VARROWBY_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Joins log or text files into one: one after another (vertical), line N of every file "
        "side by side in row N (horizontal), or their log entries merged in time order (time). "
        "Every output line ends in CR LF. Without --output the result goes to standard "
        "output."));
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    const QCommandLineOption joinOption(
        QStringLiteral("join"),
        QStringLiteral("How to join: vertical (the default), horizontal or time."),
        QStringLiteral("vertical|horizontal|time"), QStringLiteral("vertical"));
    const QCommandLineOption separatorOption(
        QStringLiteral("separator"),
        QStringLiteral("Put TEXT between the pieces of a row (horizontal only; none by default)."),
        QStringLiteral("TEXT"));
    const QCommandLineOption outputOption(
        QStringLiteral("output"),
        QStringLiteral("Write to PATH/joined.log when PATH is a folder, to PATH otherwise; an "
                       "earlier file is replaced only once the new one is complete."),
        QStringLiteral("PATH"));
    const QCommandLineOption timeFormatOption(
        QStringLiteral("time-format"),
        QStringLiteral("Read every file's stamps with PATTERN (time only) instead of guessing "
                       "the form: literal text and %Y %y %m %d %e %b %a %H %M %S %f %z %Z %s %j."),
        QStringLiteral("PATTERN"));
    // Read by main() before the command line runs; listed here to be found in --help.
    const QCommandLineOption windowOption(
        QStringLiteral("window"),
        QStringLiteral("Open the window with the FILEs as its first entries (a folder is "
                       "searched as a dropped one is); must come first."));
    parser.addOptions({joinOption, separatorOption, outputOption, timeFormatOption, windowOption});
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("Files to join, in order; - reads standard input."),
                                 QStringLiteral("FILE..."));

    if (!parser.parse(QCoreApplication::arguments())) return usageError(parser.errorText());
    if (parser.isSet(helpOption)) parser.showHelp(kDone);
    if (parser.isSet(versionOption)) parser.showVersion();

    const QString direction = parser.value(joinOption);
    JoinOutcome (*join)(int, JoinedOutput&, JoinCallbacks&) = nullptr;
    if (direction == QStringLiteral("vertical"))
        join = joinVertically;
    else if (direction == QStringLiteral("horizontal"))
        join = joinHorizontally;
    else if (direction == QStringLiteral("time"))
        join = mergeByTime;
    else
        return usageError(
            QStringLiteral("unknown --join '%1': vertical, horizontal or time").arg(direction));
    if (parser.isSet(separatorOption) && direction != QStringLiteral("horizontal"))
        return usageError(QStringLiteral("--separator goes with --join=horizontal only"));
    std::optional<TimePattern> timePattern;
    if (parser.isSet(timeFormatOption)) {
        if (direction != QStringLiteral("time"))
            return usageError(QStringLiteral("--time-format goes with --join=time only"));
        QString error;
        timePattern =
            TimePattern::compile(parser.value(timeFormatOption).toLocal8Bit().toStdString(), error);
        if (!timePattern) return usageError(error);
    }
    const QStringList inputs = parser.positionalArguments();
    if (inputs.isEmpty()) return usageError(QStringLiteral("no files to join"));

    ignoreFileSizeSignal();
    ignoreBrokenPipeSignal();
    raiseOpenFileLimit();
    endOnInterrupt();

    const RawArguments raw = readRawArguments(argc, argv);
    if (raw.files.size() != inputs.size())
        return usageError(QStringLiteral("the files could not be told from the options"));
    std::unique_ptr<JoinedOutput> output;
    if (parser.isSet(outputOption)) {
        QByteArray path = expandHome(raw.output);
        // A name ending in "/" is a folder, which must be there.
        if (path.endsWith('/') && !isFolder(path)) {
            say(QString::fromLocal8Bit(path) + QStringLiteral(": no such folder"));
            return kUsageOrOutputFailed;
        }
        if (isFolder(path)) path += "/joined.log";
        output = std::make_unique<JoinedOutput>(std::make_unique<ReplacingFile>(path),
                                                QString::fromLocal8Bit(path));
    } else {
        output =
            std::make_unique<JoinedOutput>(standardOutput(), QStringLiteral("standard output"));
    }

    // A progress line only where a person watches and the result goes elsewhere;
    // with its total where every input's size is known up front.
    std::unique_ptr<TerminalProgress> progress;
    if (isTerminal(2) && (parser.isSet(outputOption) || !isTerminal(1))) {
        qint64 total = 0;
        for (const QByteArray& path : raw.files) {
            const qint64 size = path == "-" ? -1 : regularFileSize(path);
            total = size < 0 || total < 0 ? -1 : total + size;
        }
        progress = std::make_unique<TerminalProgress>(total);
    }
    CommandLineCallbacks callbacks(inputs, raw.files, raw.separator, progress.get());
    if (timePattern) callbacks.useTimePattern(std::move(*timePattern));
    const JoinOutcome outcome = join(int(inputs.size()), *output, callbacks);
    output.reset();  // a temporary file goes now, before the program ends
    if (progress) progress->clear();
    if (outcome == JoinOutcome::Failed)
        return outputWasClosed() ? kOutputClosed : kUsageOrOutputFailed;
    if (outcome == JoinOutcome::NothingRead) return kInputsLeftOut;
    return callbacks.leftOut() > 0 ? kInputsLeftOut : kDone;
}

}  // namespace varrowby
