/*
 * Rewrites a command-line request whose inputs include HOST:PATH names. It finds the remote inputs
 * and connects to all their hosts in one call, reporting each unreachable host once. Then it asks
 * each reached host to expand its path into the files it matches, and rebuilds the inputs, the
 * shown names and the file count in the new order. Per-file choices keyed by 1-based place are
 * moved to the new places through carryOver. Unless following, the files kept are fetched ahead.
 */
#include "cli/remote_inputs.h"

#include "cli/exit_status.h"
#include "join/request/join_host.h"
#include "platform/shown_name.h"
#include "platform/terminal.h"

#include <vector>

namespace varrowby {

namespace {

// A per-file choice of input `from` goes to each input it became.
template <typename Value>
void carryOver(std::map<int, Value>& byPlace, const std::vector<QList<int>>& became) {
    std::map<int, Value> carried;
    for (const auto& [place, value] : byPlace)
        for (const int now : became[std::size_t(place - 1)]) carried[now] = value;
    byPlace = std::move(carried);
}

}  // namespace

std::unique_ptr<RemoteInputs> reachRemoteInputs(CommandLineRequest& request) {
    std::map<int, RemoteName> named;
    QList<QByteArray> hosts;
    for (int k = 0; k < request.inputs.size(); ++k) {
        // Standard input and journal inputs are never taken as remote, even when their text has
        // the HOST:PATH shape.
        if (request.inputs[k] == "-" || request.inputs[k].startsWith(kJournalInput)) continue;
        if (std::optional<RemoteName> remote = remoteNameOf(request.inputs[k])) {
            hosts << remote->host;
            // hosts may list a host more than once when several inputs name it.
            named.emplace(k + 1, std::move(*remote));
        }
    }
    if (named.empty()) return nullptr;
    auto remote = std::make_unique<RemoteInputs>();
    remote->hosts.connect(hosts);
    std::set<QByteArray> said;
    for (const QByteArray& host : hosts) {
        const QString problem = remote->hosts.problemOf(host);
        // The said set makes a host shared by several inputs be reported only once.
        if (!problem.isEmpty() && said.insert(host).second)
            say(shownName(host, isTerminal(2)) + QStringLiteral(": ") + problem);
    }

    QList<QByteArray> inputs;
    QStringList shown;
    std::vector<QList<int>> became(std::size_t(request.inputs.size()));
    for (int k = 0; k < request.inputs.size(); ++k) {
        const auto found = named.find(k + 1);
        QList<QByteArray> paths;
        QString error;
        // Local inputs, and remote inputs whose host was not reached, keep a single entry as they
        // were given; an empty path marks this.
        if (found == named.end() || !remote->hosts.problemOf(found->second.host).isEmpty()) {
            paths << QByteArray();  // as given
        } else if (const auto expanded = remote->hosts.expand(found->second, error)) {
            paths = *expanded;
        } else {
            say(request.shownInputs.value(k) + QStringLiteral(": ") + error);
            paths << QByteArray();
            // A failed expansion is reported and kept as one left-out entry, so the places of
            // later inputs still line up. inputs.size()+1 is the place this entry gets just below.
            remote->leftOut.insert(int(inputs.size()) + 1);
        }
        for (const QByteArray& path : paths) {
            const int place = int(inputs.size()) + 1;
            became[std::size_t(k)] << place;
            if (found == named.end()) {
                inputs << request.inputs[k];
                shown << request.shownInputs.value(k);
                continue;
            }
            // Files on a host that was not reached keep their place but are marked left out; the
            // host's problem was already reported above.
            if (!remote->hosts.problemOf(found->second.host).isEmpty())
                remote->leftOut.insert(place);
            RemoteName file{found->second.host, path.isEmpty() ? found->second.path : path};
            // An expanded file is written back in HOST:PATH form. An input that was not expanded
            // keeps its original text and its shown name.
            inputs << (path.isEmpty() ? request.inputs[k] : file.written());
            shown << (path.isEmpty() ? request.shownInputs.value(k)
                                     : shownName(inputs.last(), isTerminal(2)));
            remote->byPlace.emplace(place, std::move(file));
        }
    }
    JoinRequest& join = request.join;
    carryOver(join.stampFormsOf, became);
    carryOver(join.shiftOf, became);
    carryOver(join.zoneOf, became);
    // A clipTo of 0 means no clip. Otherwise it moves to the first file its input became, or to 0
    // if the input became none.
    if (join.clipTo > 0) join.clipTo = became[std::size_t(join.clipTo - 1)].value(0);
    request.inputs = inputs;
    request.shownInputs = shown;
    join.fileCount = int(inputs.size());
    // Every file comes at once, whichever the join reads first; following
    // copies its files its own way.
    if (!request.follow) {
        std::vector<RemoteName> files;
        for (const auto& [place, name] : remote->byPlace)
            if (!remote->leftOut.count(place)) files.push_back(name);
        remote->hosts.fetchAhead(files);
    }
    return remote;
}

}  // namespace varrowby
