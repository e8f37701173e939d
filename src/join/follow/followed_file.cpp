#include "join/follow/followed_file.h"

#include "join/input/decompress/decompressor.h"
#include "join/stamps/stamp_learner.h"
#include "platform/files/io_error.h"

#include <QDate>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace varrowby {

namespace {
constexpr qint64 kBlock = qint64(1) << 16;
// What is read of a file's start to learn its stamps.
constexpr qint64 kLearnedFrom = qint64(1) << 20;
}  // namespace

FollowedFile::FollowedFile(Setup setup) : setup_(std::move(setup)) {
    if (openByName()) {
        offset_ = setup_.from;
        if (setup_.byTime) learnStamps();
    }
}

FollowedFile::~FollowedFile() {
    if (fd_ >= 0) ::close(fd_);
}

bool FollowedFile::openByName() {
    const int fd = ::open(setup_.path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return false;
    }
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
    device_ = info.st_dev;
    inode_ = info.st_ino;
    offset_ = 0;
    partial_.clear();
    // A rotated file compressed under the followed name is not followed.
    char head[16];
    const qint64 got = readAt(fd_, head, sizeof head, 0);
    compressed_ = got > 0 && decompressorFor(head, size_t(got)) != nullptr;
    return true;
}

void FollowedFile::learnStamps() {
    QByteArray start(int(kLearnedFrom), '\0');
    const qint64 got = readAt(fd_, start.data(), size_t(start.size()), 0);
    start.truncate(int(std::max<qint64>(got, 0)));
    learnFrom(std::string_view(start.constData(), size_t(start.size())));
}

// The stamps of these lines learned, where they have any.
void FollowedFile::learnFrom(std::string_view lines) {
    StampLearner learner(*setup_.forms);
    while (!lines.empty() && !learner.decided()) {
        const std::size_t end = std::min(lines.find('\n'), lines.size());
        learner.offer(lines.substr(0, end), qint64(end) + 1);
        lines.remove_prefix(std::min(end + 1, lines.size()));
    }
    const std::optional<StampPlace> place = learner.result();
    if (!place) return;
    clock_.emplace((*setup_.forms)[size_t(place->form)], place->field, place->token);
    clock_->setLearned(learner.dayFirst(), learner.withYear());
    // New lines are written now: a stamp without a year is of this year.
    clock_->restart(QDate::currentDate().year(), QDate(1970, 1, 1).daysTo(QDate::currentDate()));
}

void FollowedFile::poll(std::vector<FollowedEntry>& ready, FollowClock::time_point now,
                        std::chrono::milliseconds wait) {
    if (fd_ < 0 && !openByName()) return;
    readToTheEnd(ready, now);
    // The name leads to another file now: the old one was read to its end.
    struct stat named {};
    const bool hasName = ::stat(setup_.path.constData(), &named) == 0;
    if (hasName &&
        (std::uint64_t(named.st_dev) != device_ || std::uint64_t(named.st_ino) != inode_)) {
        if (!partial_.isEmpty()) {
            const QByteArray line = partial_;
            partial_.clear();
            takeLine(std::string_view(line.constData(), size_t(line.size())), ready, now);
        }
        if (openByName()) readToTheEnd(ready, now);
    } else if (hasName && named.st_size < offset_) {
        offset_ = 0;  // cut back to nothing and written again (copytruncate)
        partial_.clear();
        readToTheEnd(ready, now);
    }
    if (pending_ && now - pendingSince_ >= wait) finishPending(ready, now);
}

void FollowedFile::readToTheEnd(std::vector<FollowedEntry>& ready, FollowClock::time_point now) {
    if (compressed_) return;
    char block[kBlock];
    for (;;) {
        const qint64 got = readAt(fd_, block, sizeof block, offset_);
        if (got <= 0) return;
        offset_ += got;
        qsizetype at = 0;
        for (;;) {
            const char* end = static_cast<const char*>(std::memchr(block + at, '\n', size_t(got - at)));
            if (!end) break;
            const qsizetype length = end - (block + at);
            if (partial_.isEmpty()) {
                takeLine(std::string_view(block + at, size_t(length)), ready, now);
            } else {
                partial_.append(block + at, length);
                const QByteArray line = partial_;
                partial_.clear();
                takeLine(std::string_view(line.constData(), size_t(line.size())), ready, now);
            }
            at += length + 1;
        }
        partial_.append(block + at, got - at);
    }
}

void FollowedFile::takeLine(std::string_view line, std::vector<FollowedEntry>& ready,
                            FollowClock::time_point now) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    QByteArray bytes = setup_.label;
    bytes.append(line.data(), qsizetype(line.size()));
    bytes.append(setup_.lineEnd);
    std::optional<LogInstant> stamp;
    if (setup_.byTime) {
        if (!clock_) learnFrom(line);
        if (clock_) stamp = clock_->instantOf(line);
    }
    if (stamp) {
        finishPending(ready, now);
        if (latest_ < *stamp) latest_ = *stamp;
        pending_ = FollowedEntry{*stamp, setup_.index, order_++, std::move(bytes), {}};
        pendingSince_ = now;
        return;
    }
    if (pending_) {  // a continuation of the entry above
        pending_->bytes += bytes;
        pendingSince_ = now;
        return;
    }
    // A line of no entry (a file without stamps, or entries as they come)
    // goes at the file's latest instant.
    ready.push_back(FollowedEntry{latest_, setup_.index, order_++, std::move(bytes), now});
}

void FollowedFile::finishPending(std::vector<FollowedEntry>& ready, FollowClock::time_point now) {
    if (!pending_) return;
    pending_->ready = now;
    ready.push_back(std::move(*pending_));
    pending_.reset();
}

}  // namespace varrowby
