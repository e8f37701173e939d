#pragma once

namespace varrowby {

// How the user stops a long command: Escape in the window, or closing it.
// A command clears `escape` when it starts, so an Escape pressed earlier
// stops nothing.
struct StopRequest {
    bool closing = false;  // the window was closed; the program is ending
    bool escape = false;   // Escape was pressed since the command started

    bool stopped() const { return closing || escape; }
};

}  // namespace varrowby
