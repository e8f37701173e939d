#pragma once

#include "platform/dialogs.h"
#include "platform/event_yield.h"
#include "platform/mouse_position.h"
#include "platform/random_draw.h"
#include "platform/settings_store.h"
#include "platform/shell.h"

#include <QString>

namespace varrowby {

// Everything the window needs from outside, handed in so tests can use fakes.
struct Platform {
    Dialogs& dialogs;
    Shell& shell;
    EventYield& events;
    MousePosition& mouse;
    RandomDraw& random;
    SettingsStore& settings;
    QString programFolder;  // where the optional files and "Samples" live
};

}  // namespace varrowby
