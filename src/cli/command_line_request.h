#pragma once

#include "join/join_engine.h"
#include "join/timestamps/time_pattern.h"

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <optional>
#include <variant>

namespace varrowby {

class JoinedOutput;

// What the command line's arguments ask for, checked and ready to run.
struct CommandLineRequest {
    JoinOutcome (*join)(int, JoinedOutput&, JoinCallbacks&) = nullptr;
    QStringList shownInputs;           // the files as text, for messages
    QList<QByteArray> inputs;          // the files by the bytes they were given with
    std::optional<QByteArray> output;  // none: standard output
    QByteArray separator;
    QByteArray lineEnd;
    bool label = false;
    JoinCallbacks::TimeWindow window;
    std::optional<TimePattern> timePattern;
};

// Reads the arguments: the request, or the exit status to end with at once
// (after --help, --version or a usage error, which it has reported).
std::variant<CommandLineRequest, int> readCommandLine(int argc, char* argv[]);

}  // namespace varrowby
