#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include "platform/files/file_identity.h"
#include "platform/files/input_stream.h"

namespace varrowby {

class Decompressor;
class JournalText;
class SpillFile;

// One input of a join, read block by block: a regular file, standard input,
// a stream from elsewhere (a file on another machine), or a systemd journal
// (the machine's, or a journal file) as text. Content
// that starts as gzip, bzip2, xz or zstd data does is read decompressed
// (every stream of it, one after another), whatever the name; a file that
// starts as a journal does is read as its text; anything else is read as it is.
class JoinInput {
  public:
    JoinInput();
    ~JoinInput();
    JoinInput(const JoinInput&) = delete;
    JoinInput& operator=(const JoinInput&) = delete;

    // A listed file. Only regular files are opened (links followed): a FIFO
    // would hang the window and a device could fill the disk.
    bool open(const QString& path);
    // The same, named by its bytes whatever they are.
    bool open(const QByteArray& nativePath);
    // A file opened so already, read from its start through a descriptor of
    // its own; `fd` stays the caller's.
    bool openDuplicate(int fd);
    // Standard input, whatever it is.
    bool openStandardInput();
    // A stream from elsewhere, read as it comes and again from its start: one
    // that ended short fails the input with its reason.
    bool openStream(const StreamOpener& opener);
    // This machine's systemd journal, as text (see JournalText); with a unit,
    // only that unit's entries. A journal file named as a file is read so too.
    bool openJournal(const QByteArray& unit);
    // A journal is read from this instant on (microseconds since 1970): the
    // entries before it are passed over by the journal itself.
    void startJournalAt(std::int64_t microseconds) { journalStart_ = microseconds; }

    // Up to `room` bytes of content into `into`: 0 at the end, -1 on failure
    // (error() tells). What was read before a failure stays read.
    qint64 read(char* into, qint64 room);
    void close();
    const QString& error() const { return error_; }
    // The regular file being read, while it is open; nothing for a pipe or a terminal.
    std::optional<FileIdentity> identity() const;
    // Leaves the input unread, for `reason`.
    void refuse(const QString& reason);

    // Reading from the first byte again, of the file that was opened whatever
    // happened to its name since: a file is read again through the same
    // descriptor, which stays open while it is kept; standard input is read
    // again from what it kept. Tell it to keep before it is opened.
    void keepForRewind();
    bool rewind();
    // What was kept for a rewind may go once it has been read again.
    void forgetRewind();

    // Hands the content from where reading stands to `copy`, as a descriptor
    // and an offset to copy at most `most` bytes from in the kernel, and goes
    // on after what it copied, its last byte in `lastByte`. What `copy` gave:
    // the count, 0 where it copied nothing (read on to know why), -1 for a
    // failure, kNotCopied where it cannot; kNotCopied without calling it
    // where the content is not the file's bytes as they stand (compressed,
    // a journal, standard input).
    qint64 copyInto(const std::function<qint64(int from, qint64& offset, qint64 most)>& copy,
                    qint64 most, std::optional<char>& lastByte);

    // Up to `bytes` of the content's end, read through the opened descriptor
    // without moving the place reading goes on from; nothing for content that
    // cannot be read from its end (standard input, a pipe, a compressed file).
    std::optional<QByteArray> readTail(qint64 bytes) const;

    // Reads no further than `bytes` into the file, whatever it holds by then:
    // what a later reader follows on from. Tell it before it is opened.
    void limitTo(qint64 bytes) { limit_ = bytes; }

    // The descriptor of content that is the file's bytes as they stand (a
    // regular file, not compressed, read to its end), which may be read
    // through a mapping; -1 for any other.
    int mappableDescriptor() const {
        return decoder_ || journal_ || streamed_ || limit_ >= 0 || !file_.isOpen() ||
                       file_.isSequential()
                   ? -1
                   : file_.handle();
    }
    // Content read through a mapping up to `position`: counted as read.
    void countReadUpTo(qint64 position) {
        if (position > consumed_) count(position - consumed_);
    }

    // When the content last changed; the time of opening for a pipe or a terminal.
    QDateTime lastChange() const;
    // The content's size when it is known up front (a plain file); -1 otherwise
    // (compressed data, a journal's text, a pipe).
    qint64 knownSize() const {
        return decoder_ || journal_ || !file_.isOpen() || file_.isSequential() ? -1 : file_.size();
    }

    // Told the bytes taken from the file (compressed ones for a compressed
    // file), block by block: what progress counts. Bytes read again after a
    // rewind are not told twice.
    void onConsumed(std::function<void(qint64 bytes)> counter) { counter_ = std::move(counter); }
    // Reading on another thread: the bytes are kept until tellCounted(), which
    // tells the counter on the caller's thread.
    void countLater(bool later) { countLater_ = later; }
    void tellCounted();

  private:
    struct Compressed;
    bool startReading();
    qint64 readFile(char* into, qint64 room);
    qint64 readRaw(char* into, qint64 room);
    qint64 readDecompressed(char* into, qint64 room);
    qint64 fail(const QString& reason);
    void count(qint64 bytes);
    void noteLastChange();

    bool streamed_ = false;  // standard input or another stream: read once, as it comes
    std::shared_ptr<InputStream> stream_;
    qint64 limit_ = -1;  // none
    std::unique_ptr<JournalText> journal_;
    std::optional<std::int64_t> journalStart_;
    QDateTime lastChange_;
    QFile file_;
    QByteArray head_;  // the first bytes, read to know the format and not yet handed on
    std::unique_ptr<Decompressor> decoder_;
    std::unique_ptr<Compressed> compressed_;
    std::unique_ptr<SpillFile> kept_;  // standard input, kept for a rewind
    bool keeping_ = false;
    bool heldForRewind_ = false;  // closed while kept: the descriptor waits for a rewind
    qint64 keptRead_ = 0;         // of what was kept, read again so far
    bool liveEnded_ = false;
    qint64 consumed_ = 0;  // taken from the file since the last rewind
    qint64 counted_ = 0;   // counted so far
    bool countLater_ = false;
    qint64 untold_ = 0;  // counted and not yet told
    std::function<void(qint64)> counter_;
    QString error_;
};

}  // namespace varrowby
