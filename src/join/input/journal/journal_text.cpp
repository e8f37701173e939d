#include "join/input/journal/journal_text.h"

#include "platform/files/file_identity.h"
#include "platform/files/input_file.h"
#include "platform/files/io_error.h"
#include "platform/signals/signal_policy.h"

#include <systemd/sd-journal.h>

#include <algorithm>
#include <cstring>
#include <string_view>
#include <ctime>

namespace varrowby {

namespace {

QString reason(int negativeErrno) {
    return describeError(-negativeErrno);
}

// The value of a field of the current entry where the journal holds it
// (valid until the journal is asked for anything else), or nothing.
std::optional<std::string_view> fieldInPlace(sd_journal* journal, const char* name) {
    const void* data = nullptr;
    size_t length = 0;
    if (sd_journal_get_data(journal, name, &data, &length) < 0) return std::nullopt;
    const std::size_t prefix = std::strlen(name) + 1;  // "NAME="
    if (length < prefix) return std::nullopt;
    return std::string_view(static_cast<const char*>(data) + prefix, length - prefix);
}

// A short field of the entry's head, copied; a name or host longer than any
// real one is cut, so that the head and its indentation stay small.
std::optional<QByteArray> field(sd_journal* journal, const char* name) {
    constexpr std::size_t kLongestHeadField = 1024;
    const std::optional<std::string_view> value = fieldInPlace(journal, name);
    if (!value) return std::nullopt;
    return QByteArray(value->data(), qsizetype(std::min(value->size(), kLongestHeadField)));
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

namespace {

// The header's count of the entries the file holds (little-endian, at byte 152).
std::optional<std::uint64_t> entriesInHeader(int fd) {
    unsigned char count[8];
    if (readAt(fd, reinterpret_cast<char*>(count), sizeof count, 152) != qint64(sizeof count))
        return std::nullopt;
    std::uint64_t entries = 0;
    for (int k = 7; k >= 0; --k) entries = entries << 8 | count[k];
    return entries;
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
    surviveCutMappedFiles();  // the library maps the file
    // The journal gets a descriptor of its own, which it may close.
    sd_journal* journal = nullptr;
    int fds[] = {duplicateDescriptor(fd)};
    if (fds[0] < 0) {
        error = reason(-errno);
        return nullptr;
    }
    if (const int r = sd_journal_open_files_fd(&journal, fds, 1, 0); r < 0) {
        closeFile(fds[0]);
        // Its header was a journal's (see isJournalFile): the rest is damaged.
        const std::optional<std::uint64_t> entries = entriesInHeader(fd);
        error = entries ? QStringLiteral("damaged journal: 0 of %1 entries read, the rest "
                                         "unreadable (%2)")
                              .arg(*entries)
                              .arg(reason(r))
                        : reason(r);
        return nullptr;
    }
    std::unique_ptr<JournalText> text(new JournalText(journal));
    text->entriesInFile_ = entriesInHeader(fd);
    text->seekStart();
    return text;
}

std::unique_ptr<JournalText> JournalText::openSystem(const QByteArray& unit, QString& error) {
    surviveCutMappedFiles();  // the library maps the journal's files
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
    entriesInFile_.reset();  // fewer entries are read on purpose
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
    part_ = Part::None;
    entriesRead_ = 0;
    error_.clear();
    const int r = start_ ? sd_journal_seek_realtime_usec(journal_, std::uint64_t(*start_))
                         : sd_journal_seek_head(journal_);
    if (r < 0) error_ = reason(r);
    return r >= 0;
}

bool JournalText::rewind() {
    return seekStart();
}

// Moves to the next entry, its head made and its message found; false at the
// end or on failure.
bool JournalText::nextEntry() {
    part_ = Part::None;
    if (!error_.isEmpty()) return false;  // told once, as it was found
    const int r = sd_journal_next(journal_);
    // Damage is told, never passed over: a file cut short while it was read,
    // or one whose header counts entries that could not be read.
    if (mappedFileWasCut()) {
        error_ = QStringLiteral("damaged journal: cut short while it was read, %1 entries read")
                     .arg(entriesRead_);
        return false;
    }
    const bool entriesMissing = r == 0 && !start_ && entriesInFile_ && entriesRead_ < *entriesInFile_;
    if (entriesMissing || (r < 0 && entriesInFile_))
        error_ = QStringLiteral("damaged journal: %1 of %2 entries read, the rest unreadable")
                     .arg(entriesRead_)
                     .arg(*entriesInFile_);
    else if (r < 0)
        error_ = reason(r);
    if (r <= 0) return false;
    ++entriesRead_;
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
    head_ = line;
    headHanded_ = 0;
    // Asked for last: the journal keeps it in place until the next entry.
    const std::string_view message = fieldInPlace(journal_, "MESSAGE").value_or(std::string_view());
    message_ = message.data();
    // A line break that ends the message ends the entry's last line.
    messageSize_ = message.size() - (message.ends_with('\n') ? 1 : 0);
    messageHanded_ = 0;
    part_ = Part::Head;
    return true;
}

qint64 JournalText::read(char* into, qint64 room) {
    qint64 given = 0;
    while (given < room) {
        switch (part_) {
            case Part::None:
                if (!nextEntry()) return given == 0 && !error_.isEmpty() ? -1 : given;
                break;
            case Part::Head: {
                const qint64 count = std::min(room - given, qint64(head_.size() - headHanded_));
                std::memcpy(into + given, head_.constData() + headHanded_, size_t(count));
                headHanded_ += count;
                given += count;
                if (headHanded_ == head_.size()) part_ = Part::Message;
                break;
            }
            case Part::Message: {
                // Up to the next line break, which is followed by the indent.
                const std::size_t left = messageSize_ - messageHanded_;
                if (left == 0) {
                    part_ = Part::End;
                    break;
                }
                const char* from = message_ + messageHanded_;
                const void* lineBreak = std::memchr(from, '\n', left);
                const std::size_t line =
                    lineBreak ? std::size_t(static_cast<const char*>(lineBreak) - from) + 1 : left;
                const std::size_t count = std::min(line, std::size_t(room - given));
                std::memcpy(into + given, from, count);
                messageHanded_ += count;
                given += qint64(count);
                if (count == line && lineBreak) {
                    part_ = Part::Indent;
                    indentLeft_ = head_.size();
                } else if (messageHanded_ == messageSize_) {
                    part_ = Part::End;
                }
                break;
            }
            case Part::Indent: {
                // Further lines of a message stand below its first, indented as far.
                const qint64 count = std::min(room - given, qint64(indentLeft_));
                std::memset(into + given, ' ', size_t(count));
                indentLeft_ -= count;
                given += count;
                if (indentLeft_ == 0) part_ = Part::Message;
                break;
            }
            case Part::End:
                into[given++] = '\n';
                part_ = Part::None;
                break;
        }
    }
    return given;
}

}  // namespace varrowby
