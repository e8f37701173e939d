#include "join/follow/followed_file.h"

#include "join/input/decompress/decompressor.h"
#include "join/request/input_label.h"
#include "join/stamps/stamp_learner.h"
#include "platform/files/input_file.h"
#include "platform/files/io_error.h"

#include <QDate>
#include <algorithm>
#include <cstring>

namespace varrowby {

namespace {
constexpr qint64 kBlock = qint64(1) << 16;
// What is read of a file's start to learn its stamps.
constexpr qint64 kLearnedFrom = qint64(1) << 20;

std::string_view viewOf(const QByteArray& bytes) {
    return std::string_view(bytes.constData(), size_t(bytes.size()));
}

// The line without its line end (LF or CR LF).
std::string_view withoutLineEnd(std::string_view line) {
    if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

// Where the first `size` bytes of a file end their last complete line: what
// the first pass reads before following takes over, so that a line being
// written is written whole. A last line longer than any held line goes to
// the first pass as it stands.
qint64 endOfLastCompleteLine(int fd, qint64 size) {
    char block[kBlock];
    qint64 end = size;
    while (end > 0 && size - end < FollowedFile::kLongestHeldLine) {
        const qint64 start = std::max<qint64>(end - kBlock, 0);
        const qint64 got = readAt(fd, block, size_t(end - start), start);
        if (got != end - start) return size;
        for (qint64 k = got - 1; k >= 0; --k)
            if (block[k] == '\n') return start + k + 1;
        end = start;
    }
    return end == 0 ? 0 : size;
}

}  // namespace

FollowedFile::FollowedFile(Setup setup) : setup_(std::move(setup)) {}

FollowedFile::~FollowedFile() {
    if (fd_ >= 0) closeFile(fd_);
}

bool FollowedFile::open() {
    if (!openByName()) return false;
    const qint64 size = copy_ ? std::min(copy_->startSize(), regularFileSizeOf(fd_))
                              : regularFileSizeOf(fd_);
    offset_ = size;
    if (decideCompression()) offset_ = endOfLastCompleteLine(fd_, size);
    if (setup_.byTime) learnStamps();
    return true;
}

void FollowedFile::setProblem(const QString& problem) {
    problem_ = problem;
    if (problem.isEmpty()) told_.clear();  // told again should it come back
}

QString FollowedFile::takeProblem() {
    if (problem_ == told_) return {};
    told_ = problem_;
    return problem_;
}

bool FollowedFile::openByName() {
    if (setup_.remoteCopy) return openCopy();
    const std::optional<NamedFile> named = namedFile(setup_.path);
    if (!named) return false;  // not there (yet): looked for again, as tail -F does
    QString error;
    // Never blocks: a FIFO or a device under the name is refused at once.
    const int fd = named->regular ? openInputFile(setup_.path, error) : -1;
    if (fd < 0) {
        setProblem(QStringLiteral("not followed: ") +
                   (named->regular ? error : QStringLiteral("not a regular file")));
        return false;
    }
    if (fd_ >= 0) closeFile(fd_);
    fd_ = fd;
    identity_ = regularFileIdentity(fd).value_or(FileIdentity{});
    offset_ = 0;
    partial_.clear();
    lineBegunOut_ = false;
    content_ = Content::Undecided;
    setProblem({});
    return true;
}

bool FollowedFile::openCopy() {
    if (givenUp_) return false;
    QString error;
    copy_ = setup_.remoteCopy(error);
    const int fd = copy_ ? duplicateDescriptor(copy_->descriptor()) : -1;
    if (fd < 0) {
        if (copy_) error = describeError(errno);
        if (!error.isEmpty()) setProblem(QStringLiteral("not followed: ") + error);
        givenUp_ = true;
        copy_.reset();
        return false;
    }
    fd_ = fd;
    identity_ = regularFileIdentity(fd).value_or(FileIdentity{});
    return true;
}

// Whether the file is text to follow. A new file is decided once it has
// enough bytes to tell: its first ones may still be on their way.
bool FollowedFile::decideCompression() {
    if (content_ != Content::Undecided) return content_ == Content::Text;
    char head[kLongestSignature];
    const qint64 got = readAt(fd_, head, sizeof head, 0);
    if (got <= 0 || (got < qint64(sizeof head) && mayBeginCompressedData(head, size_t(got))))
        return false;
    content_ = decompressorFor(head, size_t(got)) ? Content::Compressed : Content::Text;
    return content_ == Content::Text;
}

void FollowedFile::learnStamps() {
    QByteArray start(int(kLearnedFrom), '\0');
    const qint64 got = readAt(fd_, start.data(), size_t(start.size()), 0);
    start.truncate(int(std::max<qint64>(got, 0)));
    learnFrom(viewOf(start));
}

// The stamps of these lines learned, where they have any, and read on the
// file's clock as the merge reads them.
void FollowedFile::learnFrom(std::string_view lines) {
    StampLearner learner(*setup_.forms);
    while (!lines.empty() && !learner.decided()) {
        const std::size_t end = std::min(lines.find('\n'), lines.size());
        learner.offer(withoutLineEnd(lines.substr(0, end)), qint64(end) + 1);
        lines.remove_prefix(std::min(end + 1, lines.size()));
    }
    clock_ = learner.clock(setup_.zone, setup_.shift);
    if (!clock_) return;
    // New lines are written now: a stamp without a year is of this year.
    clock_->restart(QDate::currentDate().year(), QDate(1970, 1, 1).daysTo(QDate::currentDate()));
}

void FollowedFile::poll(std::vector<FollowedEntry>& ready, FollowClock::time_point now,
                        std::chrono::milliseconds wait) {
    if (givenUp_ || (fd_ < 0 && !openByName())) return;
    readToTheEnd(ready, now);
    if (copy_) {  // renames and truncation are the remote side's to follow
        QString why;
        if (copy_->stopped(why)) {
            readToTheEnd(ready, now);
            finish(ready, now);
            setProblem(QStringLiteral("not followed any more: ") + why);
            givenUp_ = true;
        }
        if (pending_ && now - pending_->ready >= wait) finishPending(ready, now);
        return;
    }
    const std::optional<NamedFile> named = namedFile(setup_.path);
    if (named && named->identity != identity_) {
        // The name leads to another file now: the old one was read to its
        // end, and its last line is complete with it.
        if (!partial_.isEmpty() || lineBegunOut_) {
            partial_ += '\n';
            const QByteArray line = partial_;
            partial_.clear();
            takeLine(viewOf(line), ready, now);
        }
        if (openByName()) readToTheEnd(ready, now);
    } else if (named && named->size < offset_) {
        offset_ = 0;  // cut back to nothing and written again (copytruncate)
        partial_.clear();
        lineBegunOut_ = false;
        readToTheEnd(ready, now);
    }
    if (pending_ && now - pending_->ready >= wait) finishPending(ready, now);
}

void FollowedFile::finish(std::vector<FollowedEntry>& ready, FollowClock::time_point now) {
    // A line begun on the output is ended there; one still held was not complete.
    if (lineBegunOut_) {
        partial_ += '\n';
        const QByteArray line = partial_;
        partial_.clear();
        takeLine(viewOf(line), ready, now);
    }
    finishPending(ready, now);
}

void FollowedFile::readToTheEnd(std::vector<FollowedEntry>& ready, FollowClock::time_point now) {
    if (fd_ < 0 || !decideCompression()) return;
    char block[kBlock];
    for (;;) {
        const qint64 got = readAt(fd_, block, sizeof block, offset_);
        if (got < 0) setProblem(describeError(errno));
        if (got <= 0) return;
        offset_ += got;
        std::string_view rest(block, size_t(got));
        for (std::size_t end; (end = rest.find('\n')) != std::string_view::npos;) {
            if (partial_.isEmpty() && !lineBegunOut_) {
                takeLine(rest.substr(0, end + 1), ready, now);
            } else {
                partial_.append(rest.data(), qsizetype(end + 1));
                const QByteArray line = partial_;
                partial_.clear();
                takeLine(viewOf(line), ready, now);
            }
            rest.remove_prefix(end + 1);
        }
        partial_.append(rest.data(), qsizetype(rest.size()));
        if (partial_.size() >= kLongestHeldLine) takePiece(ready, now);
    }
}

std::optional<LogInstant> FollowedFile::stampOf(std::string_view line) {
    if (!setup_.byTime) return std::nullopt;
    line = withoutLineEnd(line);
    if (!clock_) learnFrom(line);
    return clock_ ? clock_->instantOf(line) : std::nullopt;
}

// A line as it is written: behind its label, and with its line end as the
// join writes it (the file's own for the vertical join, cat's way).
QByteArray FollowedFile::lineBytes(std::string_view line, bool withEnd) const {
    QByteArray bytes = setup_.label;
    if (setup_.linesAsTheyAre) {
        bytes.append(line.data(), qsizetype(line.size()));
        return bytes;
    }
    const std::string_view body = withEnd ? withoutLineEnd(line) : line;
    bytes.append(body.data(), qsizetype(body.size()));
    if (withEnd) bytes.append(setup_.lineEnd);
    return bytes;
}

void FollowedFile::takeLine(std::string_view line, std::vector<FollowedEntry>& ready,
                            FollowClock::time_point now) {
    if (lineBegunOut_) {  // the end of a line whose start went out in pieces
        lineBegunOut_ = false;
        QByteArray rest = lineBytes(line, true).mid(setup_.label.size());
        ready.push_back(FollowedEntry{lineBegunAt_, setup_.index, order_++, rest, now, true});
        // Its continuation lines go on the same entry.
        pending_ = FollowedEntry{lineBegunAt_, setup_.index, order_++, {}, now};
        return;
    }
    const std::optional<LogInstant> stamp = stampOf(line);
    QByteArray bytes = lineBytes(line, true);
    if (stamp && setup_.dimStamps && clock_->stampLength() > 0) {
        const qsizetype at = setup_.label.size() + qsizetype(clock_->stampStart());
        if (at + qsizetype(clock_->stampLength()) <= bytes.size()) {
            bytes.insert(at + qsizetype(clock_->stampLength()), kUndimmed);
            bytes.insert(at, kDimmed);
        }
    }
    if (stamp) {
        finishPending(ready, now);
        if (latest_ < *stamp) latest_ = *stamp;
        pending_ = FollowedEntry{*stamp, setup_.index, order_++, std::move(bytes), now};
        return;
    }
    if (pending_) {  // a continuation of the entry above
        pending_->bytes += bytes;
        pending_->ready = now;
        if (pending_->bytes.size() >= kLongestHeldLine) {  // too much to hold: out now
            const LogInstant time = pending_->time;
            pending_->atOnce = true;
            ready.push_back(std::move(*pending_));
            pending_ = FollowedEntry{time, setup_.index, order_++, {}, now};
        }
        return;
    }
    // A line of no entry (a file without stamps, or entries as they come)
    // goes at the file's latest instant.
    ready.push_back(FollowedEntry{latest_, setup_.index, order_++, std::move(bytes), now});
}

// A line still without its end has grown past what is held: what there is of
// it goes out now, with its entry, and the rest as it comes.
void FollowedFile::takePiece(std::vector<FollowedEntry>& ready, FollowClock::time_point now) {
    if (lineBegunOut_) {
        ready.push_back(FollowedEntry{lineBegunAt_, setup_.index, order_++, partial_, now, true});
        partial_.clear();
        return;
    }
    if (const std::optional<LogInstant> stamp = stampOf(viewOf(partial_))) {
        finishPending(ready, now);
        if (latest_ < *stamp) latest_ = *stamp;
        pending_ = FollowedEntry{*stamp, setup_.index, order_++, {}, now};
    }
    FollowedEntry entry = pending_ ? std::move(*pending_)
                                   : FollowedEntry{latest_, setup_.index, order_++, {}, now};
    pending_.reset();
    entry.bytes += lineBytes(viewOf(partial_), false);
    entry.atOnce = true;
    lineBegunAt_ = entry.time;
    lineBegunOut_ = true;
    ready.push_back(std::move(entry));
    partial_.clear();
}

void FollowedFile::finishPending(std::vector<FollowedEntry>& ready, FollowClock::time_point) {
    if (!pending_) return;
    if (!pending_->bytes.isEmpty()) ready.push_back(std::move(*pending_));
    pending_.reset();
}

}  // namespace varrowby
