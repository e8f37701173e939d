/*
 * Reads, checks, stores and sums up the Join menu's choices. Each typed value passes one of the
 * three problem checks, which return empty text when the value can be used and a sentence
 * otherwise. load runs the same checks on stored values, so a value that fails falls back to its
 * default and is listed in setAside. The ask functions repeat their dialog until an answer passes
 * or is cancelled, then store it at once. applyTo copies the choices into a request, keeping only
 * those its direction takes.
 */
#include "join/window/join_choices.h"

#include "join/stamps/time_bound.h"
#include "join/stamps/time_pattern.h"

#include <QCoreApplication>
#include <QFile>

namespace varrowby {

QString timeBoundProblem(const QString& text) {
    // Text of only blanks counts as no bound and passes without being parsed.
    if (text.trimmed().isEmpty() || parseTimeBound(text)) return {};
    return QCoreApplication::translate("JoinChoices", "'%1' is not a date or a date and time.")
        .arg(text.trimmed());
}

QString outputNameProblem(const QString& name) {
    // "." and ".." name folders, not a file, so they count as no name.
    if (name.isEmpty() || name == QStringLiteral(".") || name == QStringLiteral(".."))
        return QCoreApplication::translate("JoinChoices", "Please give the result a file name.");
    if (name.contains(QLatin1Char('/')) || name.contains(QChar(0)))
        return QCoreApplication::translate(
            "JoinChoices", "A file name cannot hold '/'; the folder is chosen below.");
    for (const QChar c : name)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return QCoreApplication::translate("JoinChoices",
                                               "A file name cannot hold control characters.");
    // The limit is on encoded bytes, not characters: 128 characters that each encode to two bytes
    // make 256 bytes and are refused.
    constexpr qsizetype kLongestName = 255;  // bytes, as Linux file systems take them
    if (QFile::encodeName(name).size() > kLongestName)
        return QCoreApplication::translate("JoinChoices",
                                           "A file name may be at most 255 bytes long.");
    return {};
}

QString timePatternProblem(const QString& pattern) {
    QString error;
    if (pattern.isEmpty() || TimePattern::compile(pattern.toStdString(), error)) return {};
    // The compiler's message gets a capital and a full stop, so "unknown field" would become
    // "Unknown field.".
    return error.left(1).toUpper() + error.mid(1) + QLatin1Char('.');
}

JoinChoices JoinChoices::load(ProgramSettings& settings) {
    JoinChoices choices;
    // Each stored value is checked as it was when typed; one that does not
    // pass is set aside for the default, and the next Done box says so.
    const auto checked = [&](const QString& key, const QString& fallback, const char* choice,
                             QString (*problem)(const QString&)) {
        // The fallback is both what get gives for a missing key and what replaces a failing value;
        // the fallbacks given below all pass their own checks, so a missing key never lands in
        // setAside.
        const QString value = settings.get(key, fallback);
        const QString why = problem(value);
        if (why.isEmpty()) return value;
        // The choice's name is only marked by QT_TRANSLATE_NOOP below and is translated here, in
        // the same "JoinChoices" context.
        choices.setAside << QCoreApplication::translate("JoinChoices", choice) +
                                QStringLiteral(": ") + why;
        return fallback;
    };
    // Stored as text: only the text settingDefaultText gives for true turns labels on, and a
    // missing or other value leaves them off.
    choices.label = settings.get(settings::kLabel, false) == settingDefaultText(true);
    choices.since = checked(settings::kSince, QString(),
                            QT_TRANSLATE_NOOP("JoinChoices", "Only Entries Between (from)"),
                            timeBoundProblem);
    choices.until = checked(settings::kUntil, QString(),
                            QT_TRANSLATE_NOOP("JoinChoices", "Only Entries Between (to)"),
                            timeBoundProblem);
    // Only the exact text "lf" picks LF; a missing or other value keeps CR LF.
    choices.lfLineEnds = settings.get(settings::kLineEnds, QStringLiteral("crlf")) == "lf";
    // choices.outputName still holds the default "joined.log" here, and that is the fallback.
    choices.outputName = checked(settings::kOutputName, choices.outputName,
                                 QT_TRANSLATE_NOOP("JoinChoices", "Output File Name"),
                                 outputNameProblem);
    choices.timePattern = checked(settings::kTimePattern, QString(),
                                  QT_TRANSLATE_NOOP("JoinChoices", "Timestamp Pattern"),
                                  timePatternProblem);
    return choices;
}

void JoinChoices::save(ProgramSettings& settings) const {
    settings.save(settings::kLabel, settingDefaultText(label));
    settings.save(settings::kSince, since);
    settings.save(settings::kUntil, until);
    settings.save(settings::kLineEnds, lfLineEnds ? QStringLiteral("lf") : QStringLiteral("crlf"));
    settings.save(settings::kOutputName, outputName);
    settings.save(settings::kTimePattern, timePattern);
}

QString JoinChoices::summary() const {
    QStringList parts;
    if (label) parts << QCoreApplication::translate("JoinChoices", "Labelled");
    if (!since.isEmpty() && !until.isEmpty()) {
        // One day's window names its date once: "2026-12-13 10:05 – 10:15".
        const qsizetype blank = since.indexOf(QLatin1Char(' '));
        // Same day when until begins with since's date and its blank. With since "2026-12-13
        // 10:05" and until "2026-12-13 10:15", blank is 10 and the part reads "2026-12-13 10:05 –
        // 10:15". A relative bound such as "-1h" has no blank, so both bounds are shown whole.
        const bool sameDay = blank > 0 && until.startsWith(since.left(blank + 1));
        parts << since + QStringLiteral(" \u2013 ") + (sameDay ? until.mid(blank + 1) : until);
    }
    else if (!since.isEmpty())
        parts << QCoreApplication::translate("JoinChoices", "from %1").arg(since);
    else if (!until.isEmpty())
        parts << QCoreApplication::translate("JoinChoices", "before %1").arg(until);
    if (lfLineEnds) parts << QCoreApplication::translate("JoinChoices", "LF");
    // Compared with a default-built JoinChoices, so the name shows only when it differs from
    // "joined.log".
    if (outputName != JoinChoices().outputName) parts << outputName;
    if (!timePattern.isEmpty())
        parts << QCoreApplication::translate("JoinChoices", "pattern %1").arg(timePattern);
    return parts.join(QStringLiteral(" \u00b7 "));
}

void JoinChoices::reset(ProgramSettings& settings) {
    *this = JoinChoices();
    save(settings);
}

void JoinChoices::applyTo(JoinRequest& request) const {
    request.lineEnd = lfLineEnds ? QByteArray("\n") : QByteArray("\r\n");
    request.label = label && labelsApply(request.direction);
    // When the direction takes no time choices, the bounds and the pattern stay out of the request
    // entirely.
    if (!timeChoicesApply(request.direction)) return;
    // The bounds are parsed again here from the typed text rather than kept from the check.
    if (!since.isEmpty()) request.timeWindow.since = parseTimeBound(since);
    if (!until.isEmpty()) request.timeWindow.until = parseTimeBound(until);
    QString error;
    // A pattern that does not compile here leaves request.stampForms as it was.
    if (const std::optional<TimePattern> pattern =
            timePattern.isEmpty() ? std::nullopt
                                  : TimePattern::compile(timePattern.toStdString(), error))
        request.stampForms = pattern->asForms("the timestamp pattern");
}

void askTimeWindow(Dialogs& dialogs, const QString& title, JoinChoices& choices,
                   ProgramSettings& settings) {
    const QString help = QCoreApplication::translate(
        "JoinChoices",
        "Only the entries from this date and time, and before that one, are joined when "
        "merging by time. Leave a field empty for no bound.\r\rWrite a date (2026-12-13), or a "
        "date and time (2026-12-13 10:15, 2026-12-13T10:15:30.5); local time, or with Z or an "
        "offset (+01:00); or counted back from now: %1, -1h, -30min, -2d.")
                             .arg(relativeDayWords().join(QStringLiteral(", ")));
    QString since = choices.since;
    QString until = choices.until;
    // A refused answer comes back as typed, with the reason.
    for (QString reason;;) {
        // Cancel returns with the choices and the store unchanged. since and until keep what was
        // typed, so a refused answer reappears in the box.
        if (!dialogs.askTimeWindow(title, promptWithReason(reason, help), since, until)) return;
        reason = timeBoundProblem(since);
        if (reason.isEmpty()) reason = timeBoundProblem(until);
        // Both bounds passed their checks and are not empty, so each parse has a value to
        // dereference. Equal times are refused too, because only a strictly earlier since passes.
        if (reason.isEmpty() && !since.isEmpty() && !until.isEmpty() &&
            !(*parseTimeBound(since) < *parseTimeBound(until)))
            reason = QCoreApplication::translate("JoinChoices",
                                                 "The first time must be before the second.");
        if (reason.isEmpty()) break;
    }
    choices.since = since;
    choices.until = until;
    settings.save(settings::kSince, since);
    settings.save(settings::kUntil, until);
}

void askOutputName(Dialogs& dialogs, const QString& title, JoinChoices& choices,
                   ProgramSettings& settings) {
    const QString prompt = QCoreApplication::translate(
        "JoinChoices", "Name of the file the join writes in the output folder:");
    QString name = choices.outputName;
    for (QString reason;;) {
        // Trimmed before the check, so " incident.log " is stored as "incident.log". An empty or
        // blank answer, or Cancel, changes nothing.
        name = dialogs.inputBox(promptWithReason(reason, prompt), title, name).trimmed();
        if (name.isEmpty()) return;
        reason = outputNameProblem(name);
        if (reason.isEmpty()) break;
    }
    choices.outputName = name;
    settings.save(settings::kOutputName, name);
}

void askTimePattern(Dialogs& dialogs, const QString& title, JoinChoices& choices,
                    ProgramSettings& settings) {
    const QString prompt = QCoreApplication::translate(
        "JoinChoices",
        "A pattern for stamps the merge by time does not recognise by itself, for "
        "example %d|%m|%Y at %Hh%Mm%S. A single blank goes back to the recognised forms.\r\r"
        "%Y year, %y two-digit year, %m month, %d day, %e day padded with a blank, "
        "%b month name, %a weekday name, %H hour, %M minute, %S second, %f fraction, "
        "%z offset, %Z zone name, %s seconds since 1970, %j day of the year, %% a percent "
        "sign; a blank matches one or more blanks.");
    QString taken = choices.timePattern;
    for (QString reason;;) {
        const QString pattern = dialogs.inputBox(promptWithReason(reason, prompt), title, taken);
        // The box gives the empty text on Cancel; a lone blank clears the pattern.
        if (pattern.isEmpty()) return;
        // Other patterns are kept untrimmed, because a blank in a pattern matches blanks in the
        // stamps.
        taken = pattern.trimmed().isEmpty() ? QString() : pattern;
        reason = timePatternProblem(taken);
        // The empty pattern passes this check, so a lone blank clears the choice and stores the
        // empty text.
        if (reason.isEmpty()) break;
    }
    choices.timePattern = taken;
    settings.save(settings::kTimePattern, taken);
}

}  // namespace varrowby
