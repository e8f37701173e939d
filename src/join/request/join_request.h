#pragma once

#include "join/stamps/log_instant.h"
#include "join/stamps/stamp_forms.h"

#include <QByteArray>
#include <QString>
#include <map>
#include <optional>
#include <vector>

namespace varrowby {

enum class JoinDirection {
    Vertical,    // the files one after another
    Horizontal,  // line N of every file in row N
    ByTime,      // the files' entries merged in time order
};

// The entries the merge by time writes: those at or after `since` and before
// `until`; with either bound, lines without an instant are left out.
struct TimeWindow {
    std::optional<LogInstant> since, until;
    bool bounded() const { return since || until; }
    bool holds(LogInstant t) const {
        return t != kBeforeEveryTime && (!since || !(t < *since)) && (!until || t < *until);
    }
};

// Everything a join must do, decided before it starts; the window and the
// command line each fill one in and hand it to the engine.
struct JoinRequest {
    JoinDirection direction = JoinDirection::Vertical;
    int fileCount = 0;
    // Between the pieces of a horizontal row.
    QByteArray separator;
    // What ends every line the join writes: the rows, the entries, labelled
    // lines, and what follows each file of the vertical join (after every
    // file in the window's way, only after a last line without one in cat's).
    QByteArray lineEnd = QByteArrayLiteral("\r\n");
    // Colour for a terminal: each file's label in a colour of its own, and the
    // stamps of the merge by time dimmed.
    bool color = false;
    // The vertical join as cat: each file's bytes with a line end added only
    // where its last line has none (the command line), rather than a line end
    // after every file (the window).
    bool lineEndOnlyWhereMissing = false;
    // Every line, continuation lines too, behind its file's name and ": "
    // (vertical and by time).
    bool label = false;
    // The labels go to a terminal: a name that holds control characters or
    // bytes that are not text is shown quoted, as messages show it.
    bool labelsForTerminal = false;
    // The names labels give the files, by their place in the list (from 1),
    // where they are not the names as given (the window's shortest telling
    // tails of the paths).
    std::vector<QByteArray> labelNames;
    TimeWindow timeWindow;
    // The forms the merge by time tries on each file, and on some files
    // (by their place in the list, from 1) forms of their own.
    std::vector<StampFormInUse> stampForms = builtInStampForms();
    std::map<int, std::vector<StampFormInUse>> stampFormsOf;
    // Files' clocks: how far a file's instants are moved (nanoseconds), and the
    // zone stamps without one are read in, for all files or for some.
    std::map<int, qint64> shiftOf;
    std::optional<StampZone> zone;
    std::map<int, StampZone> zoneOf;
    // How file `index` (from 1) is read: its forms, zone and shift.
    struct FileClock {
        const std::vector<StampFormInUse>* forms;
        std::optional<StampZone> zone;
        qint64 shift = 0;
    };
    FileClock clockOf(int index) const {
        const auto forms = stampFormsOf.find(index);
        const auto zone = zoneOf.find(index);
        const auto shift = shiftOf.find(index);
        return {forms == stampFormsOf.end() ? &stampForms : &forms->second,
                zone == zoneOf.end() ? this->zone : std::optional(zone->second),
                shift == shiftOf.end() ? 0 : shift->second};
    }
    // Only the entries between the first and last instants of this file (by
    // its place, from 1; 0: none), widened by `clipContext` nanoseconds on
    // each side.
    int clipTo = 0;
    qint64 clipContext = 0;
    // Memory for sorting the entries of the files that are not in time
    // order, all of them together; beyond it they are sorted in runs on disk.
    qsizetype sortMemory = qsizetype(24) << 20;
    // "-" names standard input (the command line), not a file of that name.
    bool dashIsStandardInput = false;
    // Where runJoin(request, host) writes: a file replaced only when complete.
    QString outputPath;
};

}  // namespace varrowby
