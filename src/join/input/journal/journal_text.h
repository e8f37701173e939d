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
    QByteArray text_;  // the current entry's text, not yet handed on
    qsizetype handed_ = 0;
    QString error_;
};

}  // namespace varrowby
