#pragma once

#include <QByteArray>
#include <QList>

namespace varrowby {

// File names, --output and --separator exactly as their bytes stand in argv:
// decoding them as text would change bytes that are not valid in the locale.
// Read the way the option parser reads the same arguments ("--name=value",
// "--name value", "--" ending the options).
struct RawArguments {
    QList<QByteArray> files;
    QByteArray output;
    QByteArray separator;
};

RawArguments readRawArguments(int argc, char* argv[]);

}  // namespace varrowby
