#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

typedef struct sd_journal sd_journal;

namespace varrowby {

// Whether the regular file behind `fd` is a systemd journal file: its header
// is one (the signature, a header size a journal has, within the file). Text
// that merely starts with the signature is text.
bool isJournalFile(int fd);

// A systemd journal read as the lines journalctl -o short-iso-precise writes
// ("2026-12-13T10:15:30.123456+0100 host name[pid]: message", further lines of
// a message indented below it), entry by entry in the journal's time order.
class JournalText {
  public:
    ~JournalText();
    JournalText(const JournalText&) = delete;
    JournalText& operator=(const JournalText&) = delete;

    // A journal file, through a descriptor open on it.
    static std::unique_ptr<JournalText> openFile(int fd, QString& error);
    // This machine's journal; with a unit, only that unit's entries.
    static std::unique_ptr<JournalText> openSystem(const QByteArray& unit, QString& error);

    // Only the entries of this unit ("nginx" is nginx.service) and those of
    // the service manager about it, as journalctl -u reads them.
    void matchUnit(const QByteArray& unit);
    // Entries before this many microseconds since 1970 are not read.
    void startAt(std::int64_t microseconds);
    // Up to `room` bytes of text; 0 at the end, -1 on failure (error()).
    qint64 read(char* into, qint64 room);
    // From the first entry again.
    bool rewind();
    const QString& error() const { return error_; }

  private:
    explicit JournalText(sd_journal* journal) : journal_(journal) {}
    bool seekStart();
    bool nextEntry();

    sd_journal* journal_;
    std::optional<std::int64_t> start_;
    // The current entry, handed on in pieces as it is read, whatever the size
    // of its message: its head ("stamp host name[pid]: "), then the message
    // as the journal holds it (valid until the next entry is asked for), each
    // further line indented as far as the head.
    enum class Part { None, Head, Message, Indent, End } part_ = Part::None;
    QByteArray head_;
    qsizetype headHanded_ = 0;
    const char* message_ = nullptr;
    std::size_t messageSize_ = 0, messageHanded_ = 0;
    qsizetype indentLeft_ = 0;
    // A journal file's header counts its entries: fewer read is damage.
    std::optional<std::uint64_t> entriesInFile_;
    std::uint64_t entriesRead_ = 0;
    QString error_;
};

}  // namespace varrowby
