/*
 * Turns the arguments into a checked CommandLineRequest: each option is read in turn into the
 * JoinRequest and the request's own fields, and the first wrong value stops reading with a usage
 * error, whose exit status is returned instead. Per-file options name files by the bytes they were
 * given with, so the inputs, journal units included, are gathered before those options are read;
 * the shown names are built last, one for each input in the same order.
 */
#include "cli/command_line_request.h"

#include "cli/exit_status.h"
#include "cli/option_table.h"
#include "platform/shown_name.h"
#include "join/request/choice_directions.h"
#include "join/request/join_host.h"
#include "join/stamps/time_bound.h"
#include "platform/files/path_routines.h"
#include "platform/terminal.h"

#include <QCoreApplication>

namespace varrowby {

namespace {

// Reports the text, then the usage line and a hint on standard error, and gives exit status 2.
int usageError(const QString& text) {
    say(text);
    std::fputs(
        qPrintable(usageLine() + QStringLiteral("\nTry 'varrowby --help' for more information.\n")),
        stderr);
    return exit_status::kUsageOrOutputFailed;
}

// "FILE=VALUE" where the text before an "=" names files among the inputs (by
// their place, from 1): those files and the value; no files and the whole
// text otherwise.
std::pair<QList<int>, QByteArray> forFiles(const QByteArray& given, const QList<QByteArray>& inputs) {
    // Each '=' is tried in turn from the left; one at the very start never splits. With inputs
    // "a=b" and "x", "a=b=%H" fails at the first '=' ("a"), matches at the second, and gives file
    // 1 and "%H".
    for (qsizetype equals = given.indexOf('='); equals > 0; equals = given.indexOf('=', equals + 1)) {
        QList<int> files;
        // Every place holding those bytes is taken, so a file named twice gets the value in both.
        for (int k = 0; k < inputs.size(); ++k)
            if (inputs[k] == given.left(equals)) files << k + 1;
        if (!files.isEmpty()) return {files, given.mid(equals + 1)};
    }
    return {{}, given};
}

}  // namespace

std::variant<CommandLineRequest, int> readCommandLine(int argc, char* argv[]) {
    QString error;
    const std::optional<ReadArguments> read = readArguments(argc, argv, error);
    if (!read) return usageError(error);
    const auto text = [&](const char* name) {
        return QString::fromLocal8Bit(read->value(name).value_or(QByteArray()));
    };
    if (read->has("help")) {
        std::fputs(qPrintable(helpText()), stdout);
        return exit_status::kDone;
    }
    if (read->has("version")) {
        std::fputs(qPrintable(QStringLiteral("varrowby ") + QCoreApplication::applicationVersion() +
                              QLatin1Char('\n')),
                   stdout);
        return exit_status::kDone;
    }
    if (read->has("window")) return usageError(QStringLiteral("--window must come first"));

    CommandLineRequest request;
    JoinRequest& join = request.join;
    // '-' names standard input, and line ends are added only where a line lacks one.
    join.dashIsStandardInput = true;
    join.lineEndOnlyWhereMissing = true;
    const QString direction = read->has("join") ? text("join") : QStringLiteral("vertical");
    if (direction == QStringLiteral("vertical"))
        join.direction = JoinDirection::Vertical;
    else if (direction == QStringLiteral("horizontal"))
        join.direction = JoinDirection::Horizontal;
    else if (direction == QStringLiteral("time"))
        join.direction = JoinDirection::ByTime;
    else
        return usageError(
            QStringLiteral("unknown --join '%1': vertical, horizontal or time").arg(direction));
    // An option given for a direction it does not apply to.
    for (const OptionSpec& option : commandLineOptions())
        if (read->has(option.name) && !appliesTo(option.name, join.direction))
            return usageError(QStringLiteral("--%1 goes with %2")
                                  .arg(QLatin1String(option.name), whereItGoes(option.name)));
    join.separator = read->value("separator").value_or(QByteArray());
    join.label = read->has("label");
    // Terminal labels only when the result goes to standard output and that is a terminal.
    join.labelsForTerminal = !read->has("output") && isTerminal(1);
    // Both bounds are parsed the same way into the time window; one that is not a date fails at
    // once.
    for (const auto& [name, bound] :
         {std::pair{"since", &join.timeWindow.since}, {"until", &join.timeWindow.until}}) {
        if (!read->has(name)) continue;
        const QString shown = QStringLiteral("--") + QLatin1String(name);
        *bound = parseTimeBound(text(name));
        if (!*bound)
            return usageError(
                QStringLiteral("%1: '%2' is not a date or a date and time").arg(shown, text(name)));
    }
    // Equal bounds are refused too, since the test is that since is strictly before until.
    if (join.timeWindow.since && join.timeWindow.until &&
        !(*join.timeWindow.since < *join.timeWindow.until))
        return usageError(QStringLiteral("--since must be before --until"));
    const QString lineEnd = read->has("line-end") ? text("line-end") : QStringLiteral("lf");
    if (lineEnd != QStringLiteral("lf") && lineEnd != QStringLiteral("crlf"))
        return usageError(QStringLiteral("unknown --line-end '%1': lf or crlf").arg(lineEnd));
    join.lineEnd = lineEnd == QStringLiteral("lf") ? QByteArray("\n") : QByteArray("\r\n");
    request.inputs = read->files;
    // Journal units follow the named files, so their places, counted from 1, come after every
    // file's; each is kJournalInput followed by the unit's bytes.
    for (const QByteArray& unit : read->values("journal")) request.inputs << kJournalInput + unit;
    // A pattern without files replaces the one for all files, and a later pattern for a file
    // replaces an earlier one; each is compiled once, and a bad one ends reading.
    for (const QByteArray& given : read->values("time-format")) {
        const auto [files, patternText] = forFiles(given, request.inputs);
        const std::optional<TimePattern> pattern =
            TimePattern::compile(patternText.toStdString(), error);
        if (!pattern) return usageError(error);
        if (files.isEmpty()) join.stampForms = pattern->asForms("--time-format");
        for (const int file : files) join.stampFormsOf[file] = pattern->asForms("--time-format");
    }
    // Auto colours only standard output on a terminal, with no --output and NO_COLOR unset; any
    // value but the three fails.
    const QString color = read->has("color") ? text("color") : QStringLiteral("auto");
    if (color == QStringLiteral("always"))
        join.color = true;
    else if (color == QStringLiteral("auto"))
        join.color = !read->has("output") && isTerminal(1) && !qEnvironmentVariableIsSet("NO_COLOR");
    else if (color != QStringLiteral("never"))
        return usageError(QStringLiteral("unknown --color '%1': auto, always or never").arg(color));
    request.follow = read->has("follow");
    if (request.follow && read->has("output"))
        return usageError(QStringLiteral("--follow writes to standard output, not --output"));
    if (read->has("follow-wait")) {
        if (!request.follow) return usageError(QStringLiteral("--follow-wait goes with --follow"));
        const std::optional<qint64> wait = parseDuration(text("follow-wait"));
        if (!wait || *wait < 0)
            return usageError(
                QStringLiteral("--follow-wait: '%1' is not a length of time such as 1s or 500ms")
                    .arg(text("follow-wait")));
        // The parsed length is divided by 1,000,000 into whole milliseconds, so any finer
        // remainder is dropped.
        request.followWait = std::chrono::milliseconds(*wait / 1000000);
    }
    if (read->has("context") && !read->has("clip-to"))
        return usageError(QStringLiteral("--context goes with --clip-to"));
    if (const std::optional<QByteArray> clip = read->value("clip-to")) {
        // The first input with exactly these bytes, counted from 1; indexOf gives -1 when none
        // matches, so 0 means not found.
        join.clipTo = int(request.inputs.indexOf(*clip)) + 1;
        if (join.clipTo == 0)
            return usageError(QStringLiteral("--clip-to: '%1' is not one of the files to join")
                                  .arg(QString::fromLocal8Bit(*clip)));
    }
    if (read->has("context")) {
        const std::optional<qint64> context = parseDuration(text("context"));
        if (!context || *context < 0)
            return usageError(
                QStringLiteral("--context: '%1' is not a length of time such as 30s or 5min")
                    .arg(text("context")));
        // Kept in the unit parseDuration gives, not converted like the follow wait.
        join.clipContext = *context;
    }
    for (const QByteArray& given : read->values("shift")) {
        // Unlike --time-format and --zone, an offset must name a file; the check for the file
        // comes before the check of the offset.
        const auto [files, text] = forFiles(given, request.inputs);
        const std::optional<qint64> shift = parseDuration(QString::fromUtf8(text));
        if (files.isEmpty())
            return usageError(QStringLiteral("--shift: '%1' does not begin with one of the files "
                                             "and '=' (FILE=OFFSET)")
                                  .arg(QString::fromLocal8Bit(given)));
        if (!shift)
            return usageError(QStringLiteral("--shift: '%1' is not an offset such as +3s, -1.5s "
                                             "or +2h")
                                  .arg(QString::fromLocal8Bit(text)));
        for (const int file : files) join.shiftOf[file] = *shift;
    }
    for (const QByteArray& given : read->values("zone")) {
        const auto [files, text] = forFiles(given, request.inputs);
        const std::optional<StampZone> zone = parseZone(QString::fromUtf8(text));
        if (!zone)
            return usageError(QStringLiteral("--zone: '%1' is not a zone (Europe/Berlin, UTC, "
                                             "+01:00)")
                                  .arg(QString::fromLocal8Bit(text)));
        // A zone without files sets the one for all files, the last such given winning; named
        // files get their own entry.
        if (files.isEmpty()) join.zone = zone;
        for (const int file : files) join.zoneOf[file] = *zone;
    }
    // Checked only after journal units are added, so --journal alone is enough input.
    if (request.inputs.isEmpty()) return usageError(QStringLiteral("no files to join"));
    // Two readers of one descriptor would each take blocks of the other's lines.
    if (request.inputs.count(QByteArrayLiteral("-")) > 1)
        return usageError(QStringLiteral("'-' (standard input) may be named only once"));
    // One shown name per input, in order: "(standard input)" for "-", "journal" plus any unit for
    // a journal input, otherwise the name quoted as shownName does for standard error when that is
    // a terminal.
    for (const QByteArray& input : request.inputs)
        request.shownInputs << (input == "-" ? QStringLiteral("(standard input)")
                                : input.startsWith(kJournalInput)
                                    ? QStringLiteral("journal") +
                                          (input.size() > kJournalInput.size()
                                               ? QLatin1Char(' ') + QString::fromLocal8Bit(input.mid(kJournalInput.size()))
                                               : QString())
                                    : shownName(input, isTerminal(2)));
    join.fileCount = int(request.inputs.size());
    if (request.follow && request.inputs.contains(QByteArrayLiteral("-")))
        return usageError(QStringLiteral("--follow follows files by their names, not standard input"));
    // The output path is kept as bytes after expandHome; without --output it stays empty, meaning
    // standard output.
    if (const std::optional<QByteArray> output = read->value("output"))
        request.output = expandHome(*output);
    return request;
}

}  // namespace varrowby
