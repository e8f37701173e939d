#include "cli/command_line_request.h"

#include "cli/exit_status.h"
#include "cli/raw_arguments.h"
#include "join/time_bound.h"
#include "platform/path_routines.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace varrowby {

namespace {

const char kUsage[] =
    "Usage: varrowby --join=vertical|horizontal|time [--separator=TEXT] [--output=PATH] "
    "FILE...\nTry 'varrowby --help' for more information.\n";

int usageError(const QString& text) {
    say(text);
    std::fputs(kUsage, stderr);
    return exit_status::kUsageOrOutputFailed;
}

}  // namespace

std::variant<CommandLineRequest, int> readCommandLine(int argc, char* argv[]) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Joins log or text files into one: one after another (vertical), line N of every file "
        "side by side in row N (horizontal), or their log entries merged in time order (time). "
        "Lines end in LF (--line-end=crlf gives the window's CR LF). Without --output the "
        "result goes to standard output.\n\n"
        "Examples:\n"
        "  varrowby --join=time --label --since=\"$(date -d '1 hour ago' '+%F %T')\" "
        "orders.log payments.log\n"
        "  varrowby --join=time syslog.3.gz syslog.2.xz syslog.1.zst syslog\n"
        "  varrowby --join=horizontal --separator=$'\\t' names.txt counts.txt"));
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
        QStringLiteral("Write to PATH/joined.log when PATH is a folder (a PATH ending in / must "
                       "be one), to PATH otherwise; an earlier file is replaced only once the "
                       "new one is complete. A leading ~ is the home folder."),
        QStringLiteral("PATH"));
    const QCommandLineOption labelOption(
        QStringLiteral("label"),
        QStringLiteral("Begin every line with the name of the file it came from and \": \", as "
                       "grep -H does (vertical and time)."));
    const QCommandLineOption sinceOption(
        QStringLiteral("since"),
        QStringLiteral("Only entries at or after TIME (time only): 2026-12-13, 2026-12-13T10:15, "
                       "2026-12-13 10:15:30.5, with Z or an offset, local time without."),
        QStringLiteral("TIME"));
    const QCommandLineOption untilOption(QStringLiteral("until"),
                                         QStringLiteral("Only entries before TIME (time only)."),
                                         QStringLiteral("TIME"));
    const QCommandLineOption lineEndOption(
        QStringLiteral("line-end"),
        QStringLiteral("End lines with LF (the default) or CR LF, as the window does."),
        QStringLiteral("lf|crlf"), QStringLiteral("lf"));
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
    parser.addOptions({joinOption, separatorOption, outputOption, labelOption, sinceOption,
                       untilOption, lineEndOption, timeFormatOption, windowOption});
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("Files to join, in order; - reads standard input. "
                                                "gzip, bzip2, xz and zstd files are read "
                                                "decompressed, whatever their names."),
                                 QStringLiteral("FILE..."));

    if (!parser.parse(QCoreApplication::arguments())) return usageError(parser.errorText());
    if (parser.isSet(helpOption)) parser.showHelp(exit_status::kDone);
    if (parser.isSet(versionOption)) parser.showVersion();

    CommandLineRequest request;
    const QString direction = parser.value(joinOption);
    const bool time = direction == QStringLiteral("time");
    if (direction == QStringLiteral("vertical"))
        request.join = joinVertically;
    else if (direction == QStringLiteral("horizontal"))
        request.join = joinHorizontally;
    else if (time)
        request.join = mergeByTime;
    else
        return usageError(
            QStringLiteral("unknown --join '%1': vertical, horizontal or time").arg(direction));
    if (parser.isSet(separatorOption) && direction != QStringLiteral("horizontal"))
        return usageError(QStringLiteral("--separator goes with --join=horizontal only"));
    request.label = parser.isSet(labelOption);
    if (request.label && direction == QStringLiteral("horizontal"))
        return usageError(QStringLiteral("--label goes with --join=vertical or --join=time"));
    for (const auto& [option, bound] :
         {std::pair{&sinceOption, &request.window.since}, {&untilOption, &request.window.until}}) {
        if (!parser.isSet(*option)) continue;
        const QString name = QStringLiteral("--") + option->names().front();
        if (!time) return usageError(name + QStringLiteral(" goes with --join=time only"));
        *bound = parseTimeBound(parser.value(*option));
        if (!*bound)
            return usageError(QStringLiteral("%1: '%2' is not a date or a date and time")
                                  .arg(name, parser.value(*option)));
    }
    const QString lineEnd = parser.value(lineEndOption);
    if (lineEnd != QStringLiteral("lf") && lineEnd != QStringLiteral("crlf"))
        return usageError(QStringLiteral("unknown --line-end '%1': lf or crlf").arg(lineEnd));
    request.lineEnd = lineEnd == QStringLiteral("lf") ? QByteArray("\n") : QByteArray("\r\n");
    if (parser.isSet(timeFormatOption)) {
        if (!time) return usageError(QStringLiteral("--time-format goes with --join=time only"));
        QString error;
        request.timePattern =
            TimePattern::compile(parser.value(timeFormatOption).toLocal8Bit().toStdString(), error);
        if (!request.timePattern) return usageError(error);
    }
    request.shownInputs = parser.positionalArguments();
    if (request.shownInputs.isEmpty()) return usageError(QStringLiteral("no files to join"));

    // The bytes as given: file names, the output and the separator.
    const RawArguments raw = readRawArguments(argc, argv);
    if (raw.files.size() != request.shownInputs.size())
        return usageError(QStringLiteral("the files could not be told from the options"));
    request.inputs = raw.files;
    request.separator = raw.separator;
    if (parser.isSet(outputOption)) request.output = expandHome(raw.output);
    return request;
}

}  // namespace varrowby
