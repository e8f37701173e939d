#pragma once

#include "cli/command_line_request.h"
#include "join/follow/followed_file.h"
#include "join/joined_output.h"

#include <memory>
#include <vector>

namespace varrowby {

// Following the request's files as they grow. Each file is opened first, and
// the join's first pass reads through that opening up to the end of its last
// complete line (the request is told which descriptor and how far); following
// goes on from there, writing each new entry as it comes (in time order for
// the merge by time) until --until is passed, the output fails or its reader
// goes away, or an ending signal comes.
class Following {
  public:
    // Opens the files: as many as can be open at once beside the join, the
    // rest named on standard error as not followed.
    explicit Following(CommandLineRequest& request);
    // Follows into `output` after the first pass; the exit status.
    // `inputsLeftOut`: the first pass could not read some input.
    int run(JoinedOutput& output, bool inputsLeftOut);

  private:
    bool write(const std::vector<FollowedEntry>& entries, JoinedOutput& output);

    const CommandLineRequest& request_;
    std::vector<std::unique_ptr<FollowedFile>> files_;
    bool someNotFollowed_ = false;
    bool pastUntil_ = false;
};

}  // namespace varrowby
