/*
 * Returns the version text fixed at build time by the VARROWBY_VERSION macro.
 */
#include "platform/program_version.h"

namespace varrowby {

QString programVersion() {
    return QStringLiteral(VARROWBY_VERSION);
}

}  // namespace varrowby
