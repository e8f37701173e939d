/*
 * Turns an scp-style HOST:PATH argument into a host and a path, and back again: parsing strips the
 * brackets around an IPv6 address, and writing restores them.
 */
#include "platform/remote/remote_name.h"

#include <sys/stat.h>

namespace varrowby {

bool RemoteName::pattern() const {
    for (const char c : path)
        if (c == '*' || c == '?' || c == '[') return true;
    return false;
}

QByteArray RemoteName::written() const {
    // The address is whatever follows the last '@', and a colon in it marks IPv6, so host
    // "deploy@fe80::1" with path "/x" is written as "deploy@[fe80::1]:/x".
    const qsizetype at = host.lastIndexOf('@');
    const QByteArray address = host.mid(at + 1);
    if (!address.contains(':')) return host + ':' + path;
    return host.left(at + 1) + '[' + address + "]:" + path;
}

std::optional<RemoteName> remoteNameOf(const QByteArray& given) {
    if (given.isEmpty() || given.startsWith(':')) return std::nullopt;
    struct stat status;
    // Any name that stat finds locally is refused, whatever colon it holds.
    if (::stat(given.constData(), &status) == 0) return std::nullopt;
    qsizetype colon = -1;
    QByteArray host;
    const qsizetype open = given.indexOf('[');
    const qsizetype at = given.indexOf('@');
    // [address] right at the start, or after user@.
    if (open == 0 || (at >= 0 && open == at + 1)) {
        const qsizetype close = given.indexOf(']', open);
        if (close < 0 || close + 1 >= given.size() || given[close + 1] != ':') return std::nullopt;
        // The host keeps the user part and drops the brackets: "u@[::1]:/p" gives host "u@::1" and
        // path "/p".
        host = given.left(open) + given.mid(open + 1, close - open - 1);
        colon = close + 1;
    } else {
        for (qsizetype k = 0; k < given.size() && colon < 0; ++k) {
            if (given[k] == '/') return std::nullopt;
            if (given[k] == ':') colon = k;
        }
        if (colon <= 0) return std::nullopt;
        host = given.left(colon);
    }
    // A leading '-' is refused, since ssh would read such a host as an option.
    if (host.isEmpty() || host.endsWith('@') || host.startsWith('-')) return std::nullopt;
    return RemoteName{host, given.mid(colon + 1)};
}

}  // namespace varrowby
