#pragma once

#include "cli/command_line_request.h"
#include "platform/remote/remote_hosts.h"

#include <map>
#include <memory>
#include <set>

namespace varrowby {

// The inputs on other machines (HOST:PATH) of a command line's request.
struct RemoteInputs {
    RemoteHosts hosts;
    std::map<int, RemoteName> byPlace;  // the files read over ssh, by their place (from 1)
    std::set<int> leftOut;              // named already: host not reached, pattern matched nothing
};

// Reaches the hosts of the request's remote inputs, all at once, and puts in
// place of each pattern the files it matches there; the choices given for a
// pattern (--shift, --zone, --time-format, --clip-to) go to each of them.
// A host not reached is said once with ssh's reason, and its files are left
// out. Nothing when no input is remote.
std::unique_ptr<RemoteInputs> reachRemoteInputs(CommandLineRequest& request);

}  // namespace varrowby
