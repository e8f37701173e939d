#pragma once

namespace varrowby {

// Writing past the user's file-size limit then fails with an error the join
// reports, instead of ending the program.
void ignoreFileSizeSignal();

}  // namespace varrowby
