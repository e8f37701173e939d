#pragma once

#include "filelist/add_commands.h"

namespace varrowby {

// "Add Remote Files…": asks for files on other machines as HOST:PATH,
// separated by blanks or line breaks, and appends each; a pattern
// (web1:/var/log/syslog*) is expanded on its host and appends what it
// matches there. A name that is not HOST:PATH brings the question back with
// the reason; a host not reached, or a pattern that matches nothing, is told
// with ssh's reason and adds nothing.
void addRemoteFiles(FileListWindow& window);

}  // namespace varrowby
