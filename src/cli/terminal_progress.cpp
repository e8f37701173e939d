/*
 * Draws one self-overwriting progress line on standard error while input is read. reading() names
 * the current file and redraws, advance() adds bytes but redraws only when 100 ms have passed, and
 * clear() blanks the line. Each draw and clear reports the line's state through
 * setProgressLineShown.
 */
#include "cli/terminal_progress.h"

#include "platform/signals/signal_policy.h"

#include <QLocale>
#include <cstdio>

namespace varrowby {

namespace {

constexpr int kLineWidth = 79;
constexpr int kBarWidth = 20;
constexpr qint64 kRedrawEveryMs = 100;

QString bytes(qint64 count) {
    // SI units in the C locale with one decimal, e.g. 1500000 gives "1.5 MB".
    return QLocale::c().formattedDataSize(count, 1, QLocale::DataSizeSIFormat);
}

}  // namespace

TerminalProgress::TerminalProgress(qint64 totalBytes) : total_(totalBytes) {
    started_.start();
}

void TerminalProgress::reading(const QString& name) {
    name_ = name;
    draw();
}

void TerminalProgress::advance(qint64 bytes) {
    done_ += bytes;
    if (!drawn_.isValid() || drawn_.elapsed() >= kRedrawEveryMs) draw();
}

void TerminalProgress::draw() {
    drawn_.start();
    // The share is capped at 1, so input that grows past its total cannot overfill the bar.
    // Example: 5 MB of 20 MB gives a share of 0.25, which is 5 '#' and 15 '.'.
    const double share = total_ > 0 ? std::min(1.0, double(done_) / double(total_)) : 0.0;
    const int filled = int(share * kBarWidth);
    // The 1 ms floor avoids a division by zero on the first draw.
    const double seconds = std::max(0.001, double(started_.elapsed()) / 1000.0);
    const QString rate = bytes(qint64(double(done_) / seconds));
    // Without a total (standard input), the bytes read so far.
    QString line = total_ < 0 ? QStringLiteral("%1 read, %2/s, %3").arg(bytes(done_), rate, name_)
                              : QStringLiteral("[%1%2] %3 of %4, %5/s, %6")
                                    .arg(QString(filled, QLatin1Char('#')),
                                         QString(kBarWidth - filled, QLatin1Char('.')),
                                         bytes(done_), bytes(total_), rate, name_);
    // The line is cut or padded to exactly 79 characters, so after '\r' it fully covers a longer
    // line drawn before it.
    line = line.left(kLineWidth).leftJustified(kLineWidth);
    std::fputs(qPrintable(QLatin1Char('\r') + line), stderr);
    std::fflush(stderr);
    shown_ = true;
    setProgressLineShown(true);
}

void TerminalProgress::clear() {
    // There is nothing to wipe if the line was never drawn or has already been cleared.
    if (!shown_) return;
    std::fputs(
        qPrintable(QLatin1Char('\r') + QString(kLineWidth, QLatin1Char(' ')) + QLatin1Char('\r')),
        stderr);
    std::fflush(stderr);
    shown_ = false;
    setProgressLineShown(false);
}

}  // namespace varrowby
