#include "join/input/journal/journal_text.h"

#include "platform/files/file_identity.h"
#include "platform/files/input_file.h"
#include "platform/files/io_error.h"

#include <systemd/sd-journal.h>

#include <cstring>
#include <ctime>

namespace varrowby {

namespace {

QString reason(int negativeErrno) {
    return describeError(-negativeErrno);
}

// The value of a field of the current entry, or nothing.
std::optional<QByteArray> field(sd_journal* journal, const char* name) {
    const void* data = nullptr;
    size_t length = 0;
    if (sd_journal_get_data(journal, name, &data, &length) < 0) return std::nullopt;
    const std::size_t prefix = std::strlen(name) + 1;  // "NAME="
    if (length < prefix) return std::nullopt;
    return QByteArray(static_cast<const char*>(data) + prefix, qsizetype(length - prefix));
}

// "2026-12-13T10:15:30.123456+0100" in local time, as journalctl writes it.
QByteArray isoPrecise(std::uint64_t microseconds) {
    const std::time_t seconds = std::time_t(microseconds / 1000000);
    std::tm local{};
    localtime_r(&seconds, &local);
    char date[32], zone[8];
    std::strftime(date, sizeof date, "%Y-%m-%dT%H:%M:%S", &local);
    std::strftime(zone, sizeof zone, "%z", &local);
    char text[64];
    std::snprintf(text, sizeof text, "%s.%06u%s", date, unsigned(microseconds % 1000000), zone);
    return text;
}

}  // namespace

bool isJournalFile(int fd) {
    // The header's first fields: the signature, flags and state, four ids,
    // then its own size (little-endian, at byte 88), which is at least the
    // 208 bytes every journal's header has held, a multiple of 8.
    unsigned char header[96];
    if (readAt(fd, reinterpret_cast<char*>(header), sizeof header, 0) != qint64(sizeof header) ||
        std::memcmp(header, "LPKSHHRH", 8) != 0)
        return false;
    std::uint64_t headerSize = 0;
    for (int k = 7; k >= 0; --k) headerSize = headerSize << 8 | header[88 + k];
    constexpr std::uint64_t kSmallestHeader = 208, kLargestHeader = 1 << 20;
    const qint64 fileSize = regularFileSizeOf(fd);
    return headerSize >= kSmallestHeader && headerSize <= kLargestHeader && headerSize % 8 == 0 &&
           fileSize >= 0 && std::uint64_t(fileSize) >= headerSize;
}

JournalText::~JournalText() {
    if (journal_) sd_journal_close(journal_);
}

std::unique_ptr<JournalText> JournalText::openFile(int fd, QString& error) {
    // The journal gets a descriptor of its own, which it may close.
    sd_journal* journal = nullptr;
    int fds[] = {duplicateDescriptor(fd)};
    if (fds[0] < 0) {
        error = reason(-errno);
        return nullptr;
    }
    if (const int r = sd_journal_open_files_fd(&journal, fds, 1, 0); r < 0) {
        closeFile(fds[0]);
        error = reason(r);
        return nullptr;
    }
    std::unique_ptr<JournalText> text(new JournalText(journal));
    text->seekStart();
    return text;
}

std::unique_ptr<JournalText> JournalText::openSystem(const QByteArray& unit, QString& error) {
    sd_journal* journal = nullptr;
    if (const int r = sd_journal_open(&journal, SD_JOURNAL_LOCAL_ONLY); r < 0) {
        error = reason(r);
        return nullptr;
    }
    std::unique_ptr<JournalText> text(new JournalText(journal));
    if (!unit.isEmpty()) text->matchUnit(unit);
    text->seekStart();
    return text;
}

void JournalText::matchUnit(const QByteArray& unit) {
    // As journalctl -u: the unit's own entries and the manager's about it.
    const QByteArray name = unit.contains('.') ? unit : unit + ".service";
    for (const QByteArray& match : {"_SYSTEMD_UNIT=" + name, "UNIT=" + name}) {
        sd_journal_add_match(journal_, match.constData(), size_t(match.size()));
        sd_journal_add_disjunction(journal_);
    }
    seekStart();
}

void JournalText::startAt(std::int64_t microseconds) {
    start_ = microseconds;
    seekStart();
}

bool JournalText::seekStart() {
    text_.clear();
    handed_ = 0;
    const int r = start_ ? sd_journal_seek_realtime_usec(journal_, std::uint64_t(*start_))
                         : sd_journal_seek_head(journal_);
    if (r < 0) error_ = reason(r);
    return r >= 0;
}

bool JournalText::rewind() {
    return seekStart();
}

// The next entry's text into text_; false at the end or on failure.
bool JournalText::nextEntry() {
    const int r = sd_journal_next(journal_);
    if (r < 0) error_ = reason(r);
    if (r <= 0) return false;
    std::uint64_t microseconds = 0;
    sd_journal_get_realtime_usec(journal_, &microseconds);
    QByteArray line = isoPrecise(microseconds);
    if (const std::optional<QByteArray> host = field(journal_, "_HOSTNAME")) line += ' ' + *host;
    std::optional<QByteArray> name = field(journal_, "SYSLOG_IDENTIFIER");
    if (!name) name = field(journal_, "_COMM");
    std::optional<QByteArray> pid = field(journal_, "_PID");
    if (!pid) pid = field(journal_, "SYSLOG_PID");
    line += ' ' + name.value_or("unknown");
    if (pid) line += '[' + *pid + ']';
    line += ": ";
    const QByteArray message = field(journal_, "MESSAGE").value_or(QByteArray());
    // Further lines of a message stand below its first, indented as far.
    const QByteArray indent(line.size(), ' ');
    QByteArray body = message;
    if (body.endsWith('\n')) body.chop(1);
    body.replace("\n", "\n" + indent);
    text_ = line + body + '\n';
    handed_ = 0;
    return true;
}

qint64 JournalText::read(char* into, qint64 room) {
    qint64 given = 0;
    while (given < room) {
        if (handed_ == text_.size() && !nextEntry()) break;
        const qint64 count = std::min(room - given, qint64(text_.size() - handed_));
        std::memcpy(into + given, text_.constData() + handed_, size_t(count));
        handed_ += count;
        given += count;
    }
    if (given == 0 && !error_.isEmpty()) return -1;
    return given;
}

}  // namespace varrowby
