#pragma once

#include <QByteArray>
#include <optional>

namespace varrowby {

// A file on another machine, named as scp names one: HOST:PATH, where HOST
// may carry a user (deploy@db1) and an IPv6 address stands in brackets
// ([fe80::1]:/var/log/syslog).
struct RemoteName {
    QByteArray host;  // as ssh takes it: user@host, brackets gone
    QByteArray path;  // as given after the colon; relative to the login's home
    // Whether the path holds a pattern (* ? [) the remote side expands.
    bool pattern() const;
    // HOST:PATH again, as a label shows it.
    QByteArray written() const;
};

// The remote file a name stands for, read as scp reads it: a colon before
// any "/" makes it remote, so "./a:b" and "/x/a:b" are local. A name that is
// also an existing local file stays local.
std::optional<RemoteName> remoteNameOf(const QByteArray& given);

}  // namespace varrowby
