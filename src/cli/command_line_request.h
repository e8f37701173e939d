#pragma once

#include "join/request/join_request.h"
#include "join/stamps/time_pattern.h"

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <chrono>
#include <optional>
#include <variant>

namespace varrowby {

// What the command line's arguments ask for, checked and ready to run.
struct CommandLineRequest {
    JoinRequest join;
    QStringList shownInputs;           // the files as text, for messages
    QList<QByteArray> inputs;          // the files by the bytes they were given with
    std::optional<QByteArray> output;  // none: standard output
    // Following the files as they grow, after their present content: an
    // entry is held at most `followWait` for the other files to catch up.
    bool follow = false;
    std::chrono::milliseconds followWait{1000};
};

// Reads the arguments: the request, or the exit status to end with at once
// (after --help, --version or a usage error, which it has reported).
std::variant<CommandLineRequest, int> readCommandLine(int argc, char* argv[]);

}  // namespace varrowby
