/*
 * Keeps the single table of command-line options and builds three things from it: the argument
 * parser, the one-line usage summary and the full --help text. readArguments walks argv once. It
 * matches each option against the table by linear search, checks whether the option may, must or
 * must not take a value, and collects the values under the option's long name in the order given;
 * every other argument becomes a file. usageLine and helpText walk the same table in its order, so
 * an entry added to it is parsed, listed and described with no other change.
 */
#include "cli/option_table.h"

#include <cstring>

namespace varrowby {

// The table is a function-local static, built on the first call and kept for the life of the
// program, so the pointers that findLong and findShort return into it stay valid. The order of its
// entries is the order of the usage line and of the options in --help.
const QList<OptionSpec>& commandLineOptions() {
    static const QList<OptionSpec> options = {
        {"join", "vertical|horizontal|time",
         "How to join: vertical (the default), horizontal or time.", 'j'},
        {"separator", "TEXT",
         "Put TEXT between the pieces of a row (horizontal only; none by "
         "default).",
         's'},
        {"output", "PATH",
         "Write to PATH/joined.log when PATH is a folder (a PATH ending in / must be one), to "
         "PATH otherwise; an earlier file is replaced only once the new one is complete. A "
         "leading ~ is the home folder.",
         'o'},
        {"label", nullptr,
         "Begin every line with the name of the file it came from and \": \", as grep -H does "
         "(vertical and time).",
         'l'},
        {"since", "TIME",
         "Only entries at or after TIME (time only): 2026-12-13, 2026-12-13T10:15, 2026-12-13 "
         "10:15:30.5, with Z or an offset, local time without; or now, today, yesterday, -1h, "
         "-30min, -2d, -90s, 1 hour ago."},
        {"until", "TIME", "Only entries before TIME (time only)."},
        {"line-end", "lf|crlf", "End lines with LF (the default) or CR LF, as the window does."},
        {"time-format", "[FILE=]PATTERN",
         "Read every file's stamps with PATTERN (time only) instead of recognising their shape: "
         "literal text and %Y %y %m %d %e %b %a %H %M %S %f %z %Z %s %j. With FILE= (one of "
         "the FILEs, as written), only that file's; may be given once for each."},
        {"shift", "FILE=OFFSET",
         "Move FILE's instants by OFFSET before merging (time only; +3s, -1.5s, +2h, 250ms), "
         "for a clock known to be off; its lines are written as they are. Once for each such "
         "file."},
        {"zone", "[FILE=]ZONE",
         "Read the stamps without a zone of FILE, or of every file, in ZONE rather than local "
         "time (time only): a zone database name (Europe/Berlin), UTC, an offset (+01:00) or an "
         "abbreviation (CET). Stamps that carry a zone keep it."},
        {"clip-to", "FILE",
         "Keep only the entries of every file between the first and last instants of FILE, "
         "one of the FILEs (time only): everything the others wrote while a job ran."},
        {"context", "DURATION",
         "Widen --clip-to's span by DURATION on each side (30s, 5min, 1h; none by default)."},
        {"follow", nullptr,
         "After the files' present content, go on writing what is added to them as it comes "
         "(vertical and time; to standard output), in time order with --join=time; by name "
         "through rotation, as tail -F does. Ctrl-C ends it.",
         'f'},
        {"follow-wait", "DURATION",
         "How long --follow holds an entry for the other files to give something as late "
         "(1s by default)."},
        {"journal", "UNIT",
         "Add this machine's systemd journal to the inputs (time and vertical), as "
         "journalctl -o short-iso-precise writes it; --journal=UNIT only that unit's entries "
         "(may be given once for each unit). A journal file named as a FILE is read so too.",
         0, true},
        {"color", "auto|always|never",
         "Give each file's label a colour of its own and dim the stamps of the merge by time: "
         "auto (the default) when standard output is a terminal and NO_COLOR is not set."},
        {"window", nullptr,
         "Open the window with the FILEs as its first entries (a folder is searched as a "
         "dropped one is); must come first."},
        {"help", nullptr, "Show this help and end.", 'h'},
        {"version", nullptr, "Show the version and end.", 'v'},
    };
    return options;
}

namespace {

// Exact match on the long name, given without its leading "--"; the first entry that matches wins,
// and nullptr means the option is unknown.
const OptionSpec* findLong(const QByteArray& name) {
    for (const OptionSpec& option : commandLineOptions())
        if (name == option.name) return &option;
    return nullptr;
}

// The letter passed in is never 0, because it is the second byte of an argument of at least two
// bytes that argv ends with a NUL. So entries without a short name (shortName 0) can never match
// here.
const OptionSpec* findShort(char letter) {
    for (const OptionSpec& option : commandLineOptions())
        if (option.shortName == letter) return &option;
    return nullptr;
}

// Lines of at most `width` characters, each after `indent` blanks.
QString wrapped(const QString& text, int indent, int width) {
    QString out;
    QString line;
    for (const QString& word : text.split(QLatin1Char(' '))) {
        // The check for a non-empty line keeps a long first word from flushing an empty line ahead
        // of it.
        if (!line.isEmpty() && line.size() + 1 + word.size() > width - indent) {
            out += QString(indent, QLatin1Char(' ')) + line + QLatin1Char('\n');
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    if (!line.isEmpty()) out += QString(indent, QLatin1Char(' ')) + line + QLatin1Char('\n');
    return out;
}

}  // namespace

// A short option takes whatever follows its two characters as its value, so "-sX" sets the
// separator to "X". Bundled switches such as "-lf" are therefore read as -l with the value "f" and
// are rejected with "-l: takes no value".
std::optional<ReadArguments> readArguments(int argc, char* argv[], QString& error) {
    ReadArguments read;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        // After "--" every argument is a file. A lone "-" is standard input and is kept as a file
        // too.
        if (optionsEnded || argument == "-" || !argument.startsWith('-')) {
            read.files << argument;
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        const OptionSpec* option = nullptr;
        QByteArray shown;
        std::optional<QByteArray> value;
        if (argument.startsWith("--")) {
            const qsizetype equals = argument.indexOf('=');
            shown = equals < 0 ? argument : argument.left(equals);
            // Everything after the first '=' is the value, and it may be empty: "--separator="
            // records an empty value, which is not the same as giving none.
            if (equals >= 0) value = argument.mid(equals + 1);
            option = findLong(shown.mid(2));
        } else {
            shown = argument.left(2);
            if (argument.size() > 2) value = argument.mid(2);
            // The argument has at least two bytes here, because "-" and "--" are handled above.
            option = findShort(argument[1]);
        }
        const QString name = QString::fromLocal8Bit(shown);
        if (!option) {
            error = name + QStringLiteral(": unknown option");
            return std::nullopt;
        }
        if (!option->valueName && value) {
            error = name + QStringLiteral(": takes no value");
            return std::nullopt;
        }
        // An option whose value is optional (--journal) never takes the next argument, so in
        // "--journal app.log" app.log stays a file. A required value that is not attached takes
        // the next argument whatever it looks like: "--since -1h" takes "-1h".
        if (option->valueName && !value && !option->valueOptional) {
            if (i + 1 >= argc) {
                error = name + QStringLiteral(": needs a value (") +
                        QString::fromLatin1(option->valueName) + QLatin1Char(')');
                return std::nullopt;
            }
            // The pre-increment consumes the next argv entry, so the loop does not read it again
            // as a file.
            value = QByteArray(argv[++i]);
        }
        // A switch, or an option with an optional value given bare, records an empty value so that
        // has() still sees it. A repeated option appends its values in order, and value() later
        // returns the last one.
        read.options[option->name].append(value.value_or(QByteArray()));
    }
    return read;
}

// --window, --help and --version are left out because they do not combine with a join. Examples of
// the text added: " [--join=vertical|horizontal|time]", " [--journal[=UNIT]]", " [--label]".
QString usageLine() {
    QString line = QStringLiteral("Usage: varrowby");
    for (const OptionSpec& option : commandLineOptions()) {
        if (std::strcmp(option.name, "window") == 0 || std::strcmp(option.name, "help") == 0 ||
            std::strcmp(option.name, "version") == 0)
            continue;
        line += QStringLiteral(" [--") + QString::fromLatin1(option.name);
        if (option.valueName)
            line += QLatin1String(option.valueOptional ? "[=" : "=") +
                    QString::fromLatin1(option.valueName) +
                    QLatin1String(option.valueOptional ? "]" : "");
        line += QLatin1Char(']');
    }
    return line + QStringLiteral(" FILE...");
}

// The text is built in this order: the usage line, the second usage form for --window, the wrapped
// description, one head line per option with its help wrapped at indent 8, and then the fixed
// Arguments and Examples text.
QString helpText() {
    QString text = usageLine() + QStringLiteral("\n       varrowby --window [FILE...]\n\n");
    text += wrapped(
        QStringLiteral("Joins log or text files into one: one after another (vertical), line N "
                       "of every file side by side in row N (horizontal), or their log entries "
                       "merged in time order (time). Lines end in LF (--line-end=crlf gives the "
                       "window's CR LF). Without --output the result goes to standard output."),
        0, 79);
    text += QStringLiteral("\nOptions:\n");
    for (const OptionSpec& option : commandLineOptions()) {
        QString head = QStringLiteral("  ");
        // Four blanks take the same width as "-j, ", so the long names line up whether or not an
        // option has a letter.
        head += option.shortName ? QStringLiteral("-%1, ").arg(QLatin1Char(option.shortName))
                                 : QStringLiteral("    ");
        head += QStringLiteral("--") + QString::fromLatin1(option.name);
        if (option.valueName)
            head += QLatin1String(option.valueOptional ? "[=" : "=") +
                    QString::fromLatin1(option.valueName) +
                    QLatin1String(option.valueOptional ? "]" : "");
        text += head + QLatin1Char('\n') + wrapped(QString::fromUtf8(option.help), 8, 79);
    }
    // This block is already wrapped by hand to the same 8-blank indent that wrapped(…, 8, 79)
    // gives the option help.
    text += QStringLiteral(
        "\nArguments:\n  FILE...\n"
        "        Files to join, in order; - reads standard input. gzip, bzip2, xz and zstd\n"
        "        files are read decompressed, whatever their names. HOST:PATH (as scp\n"
        "        writes it: web1:/var/log/syslog, deploy@db1:app.log, [fe80::1]:/x) is a\n"
        "        file on another machine, read through ssh with your own configuration;\n"
        "        a pattern after the colon is expanded there.\n\n"
        "Examples:\n"
        "  varrowby --join=time --label --since=-1h orders.log payments.log\n"
        "  varrowby --join=time syslog.3.gz syslog.2.xz syslog.1.zst syslog\n"
        "  varrowby --join=time --label web1:/var/log/nginx/error.log db1:/var/log/pg.log\n"
        "  varrowby --join=horizontal --separator=$'\\t' names.txt counts.txt\n");
    return text;
}

}  // namespace varrowby
