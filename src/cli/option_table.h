#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <map>
#include <optional>
#include <string>

namespace varrowby {

// One option of the command line: its long name, the name of its value (none
// for a switch) and what it does. The table is the one source of the parser,
// the usage line and --help.
struct OptionSpec {
    const char* name;
    const char* valueName;  // nullptr: takes no value
    const char* help;
    char shortName = 0;  // 0: none
    bool valueOptional = false;  // a value only after "=" ("--journal", "--journal=UNIT")
};

const QList<OptionSpec>& commandLineOptions();

// The arguments read against the table, as their bytes: the options given
// (each value of one given twice, in order) and the files in order.
struct ReadArguments {
    std::map<std::string, QList<QByteArray>> options;
    QList<QByteArray> files;

    bool has(const char* name) const { return options.count(name) > 0; }
    // The last value given: where an option is given twice, the last one counts.
    std::optional<QByteArray> value(const char* name) const {
        const auto found = options.find(name);
        return found == options.end() ? std::nullopt : std::optional(found->second.back());
    }
    // Every value given, for an option that may be given more than once.
    QList<QByteArray> values(const char* name) const {
        const auto found = options.find(name);
        return found == options.end() ? QList<QByteArray>() : found->second;
    }
};

// Reads argv: "--name=value" and "--name value" for every option that takes a
// value, "--" ends the options, "-" is a file. On an unknown or misplaced
// option, the message that names it ("--sinse: unknown option").
std::optional<ReadArguments> readArguments(int argc, char* argv[], QString& error);

// "Usage: varrowby [--join=...] ... FILE..." from the table.
QString usageLine();
// The whole of --help.
QString helpText();

}  // namespace varrowby
