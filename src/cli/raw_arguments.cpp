/*
 * Reads argv a second time and keeps the file names, --output and --separator as raw bytes,
 * following the same argument shapes as the option parser. It knows only which long options take a
 * separate value, so it can step over those values, and it records nothing but the two options it
 * keeps.
 */
#include "cli/raw_arguments.h"

namespace varrowby {

RawArguments readRawArguments(int argc, char* argv[]) {
    // Only these long options, when written without '=', take the following argument as their
    // value here.
    static const QList<QByteArray> withValue = {"--join", "--separator", "--output",
                                                "--time-format"};
    RawArguments raw;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && argument.startsWith("--")) {
            const qsizetype equals = argument.indexOf('=');
            const QByteArray name = equals < 0 ? argument : argument.left(equals);
            QByteArray value;
            if (equals >= 0)
                value = argument.mid(equals + 1);
            else if (withValue.contains(name) && i + 1 < argc)
                value = argv[++i];
            if (name == "--output") raw.output = value;
            if (name == "--separator") raw.separator = value;
        } else if (!optionsEnded && argument.startsWith('-') && argument != "-") {
            // short options (-h, -v) take no value
        } else {
            raw.files << argument;
        }
    }
    return raw;
}

}  // namespace varrowby
