#pragma once

#include "join/request/choice_directions.h"
#include "join/request/join_request.h"
#include "platform/dialogs.h"
#include "platform/settings_store.h"

#include <QString>
#include <QStringList>

namespace varrowby {

// What the window's Join menu adds to a join, as the command line's options
// do: labels, a time window, line ends, the result's name and a stamp
// pattern. Each is kept in the settings store under a key of its own.
struct JoinChoices {
    bool label = false;
    QString since, until;     // as typed (see parseTimeBound); empty for no bound
    bool lfLineEnds = false;  // CR LF unless chosen: the window's own line end
    QString outputName = QStringLiteral("joined.log");
    QString timePattern;  // as --time-format reads it; empty for the built-in forms
    // Stored choices that no longer passed their check when read, each with
    // why ("Output File Name: ..."): set back to their defaults, and told once,
    // in the next Done box.
    mutable QStringList setAside;

    // From the store; a stored value that no longer reads falls back to the default.
    static JoinChoices load(ProgramSettings& settings);
    void save(ProgramSettings& settings) const;

    bool timeWindowed() const { return !since.isEmpty() || !until.isEmpty(); }
    // The choices that differ from their defaults, in one line
    // ("Labelled · 10:05 – 10:15 · LF · incident.log"); empty when none does.
    QString summary() const;
    // Every choice back to its default, and stored so.
    void reset(ProgramSettings& settings);
    // Labels go with the vertical join and the merge by time, the time window
    // and the pattern with the merge only, as on the command line.
    static bool labelsApply(JoinDirection direction) { return appliesTo("label", direction); }
    // The time window and the stamp pattern.
    static bool timeChoicesApply(JoinDirection direction) {
        return appliesTo("since", direction) && appliesTo("time-format", direction);
    }
    // Puts the choices that apply to the request's direction into it.
    void applyTo(JoinRequest& request) const;
};

// The Join menu's commands that ask for a value: each shows its dialog and
// checks the answer (a box says what is wrong, and the choice stays as it
// was); a good answer is taken and stored. Cancel changes nothing.
void askTimeWindow(Dialogs& dialogs, const QString& title, JoinChoices& choices,
                   ProgramSettings& settings);
void askOutputName(Dialogs& dialogs, const QString& title, JoinChoices& choices,
                   ProgramSettings& settings);
void askTimePattern(Dialogs& dialogs, const QString& title, JoinChoices& choices,
                    ProgramSettings& settings);

// Checks of what the user types: nothing when it can be used, else why not.
QString timeBoundProblem(const QString& text);
QString outputNameProblem(const QString& name);
QString timePatternProblem(const QString& pattern);

namespace settings {
inline const QString kLabel = QStringLiteral("Label");
inline const QString kSince = QStringLiteral("Since");
inline const QString kUntil = QStringLiteral("Until");
inline const QString kLineEnds = QStringLiteral("LineEnds");
inline const QString kOutputName = QStringLiteral("OutputName");
inline const QString kTimePattern = QStringLiteral("TimePattern");
}  // namespace settings

}  // namespace varrowby
