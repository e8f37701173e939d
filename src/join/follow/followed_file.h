#pragma once

#include "join/stamps/stamp_clock.h"
#include "join/stamps/stamp_forms.h"
#include "platform/files/file_identity.h"
#include "platform/files/input_stream.h"

#include <QByteArray>
#include <QString>
#include <chrono>
#include <memory>
#include <cstdint>
#include <optional>
#include <vector>

namespace varrowby {

using FollowClock = std::chrono::steady_clock;

// An entry of a followed file, ready to be written: its instant, its file's
// place in the list and its own within the file, and its bytes as they are to
// be written (labelled lines, each with its line end).
struct FollowedEntry {
    LogInstant time;
    int file = 0;
    std::uint64_t order = 0;
    QByteArray bytes;
    FollowClock::time_point ready;  // when its last line was read
    // A piece of a line too long to hold in memory: written at once, and the
    // pieces after it too until the line ends.
    bool atOnce = false;
};

// One file followed by its name as it grows, as tail -F follows it, read as
// the join reads it: its stamps by the same clock (the learned shape, the
// file's zone and shift), the same labels, its lines whole however they were
// written. The first opening serves the join's first pass and the following
// after it, so a rotation meanwhile is followed from where the first pass
// stopped. Through rotation (when the name comes to lead to a new file, the
// old one is read to its end first; a new file whose first bytes are those of
// compressed data is not followed) and truncation (copytruncate).
class FollowedFile {
  public:
    struct Setup {
        int index = 0;  // in the list, from 1
        QByteArray path;
        QString shown;  // in messages
        QByteArray label;
        QByteArray lineEnd;
        bool byTime = true;
        // Vertical: the lines' bytes as they are (the first pass is cat's).
        bool linesAsTheyAre = false;
        bool dimStamps = false;
        const std::vector<StampFormInUse>* forms = nullptr;
        std::optional<StampZone> zone;
        std::int64_t shift = 0;
        // A file elsewhere: followed through a copy kept here rather than
        // by its name, which names nothing here.
        CopyOpener remoteCopy = nullptr;
    };
    explicit FollowedFile(Setup setup);
    ~FollowedFile();
    FollowedFile(const FollowedFile&) = delete;
    FollowedFile& operator=(const FollowedFile&) = delete;

    // Opens the file by its name for the first pass and for following; false
    // (problem() tells why) when it cannot be, and it is looked for again.
    bool open();
    // The descriptor the first pass reads through (-1 when not open), and
    // how far: the end of the file's last complete line when it was opened.
    int descriptor() const { return fd_; }
    qint64 firstPassEnd() const { return offset_; }

    // Reads what was added since, into entries: the complete ones into
    // `ready`. An entry whose last line came `wait` ago or more is complete
    // too (its file has gone quiet).
    void poll(std::vector<FollowedEntry>& ready, FollowClock::time_point now,
              std::chrono::milliseconds wait);
    // Ending: the entry begun is complete with the lines read so far.
    void finish(std::vector<FollowedEntry>& ready, FollowClock::time_point now);
    // The latest instant the file has given, in entries complete or begun.
    const LogInstant& latest() const { return latest_; }
    int index() const { return setup_.index; }
    // The file read now (nothing before it was opened).
    std::optional<FileIdentity> identity() const {
        return fd_ >= 0 ? std::optional(identity_) : std::nullopt;
    }
    const QString& shown() const { return setup_.shown; }
    // What keeps the file from being followed, once each time it changes; empty otherwise.
    QString takeProblem();
    // A file elsewhere whose copy stopped for good: nothing more comes of it.
    bool givenUp() const { return givenUp_; }

    // A line longer than this is written in pieces as it comes.
    static constexpr qsizetype kLongestHeldLine = qsizetype(1) << 20;

  private:
    bool openByName();
    bool openCopy();
    bool decideCompression();
    void readToTheEnd(std::vector<FollowedEntry>& ready, FollowClock::time_point now);
    void takeLine(std::string_view line, std::vector<FollowedEntry>& ready,
                  FollowClock::time_point now);
    void takePiece(std::vector<FollowedEntry>& ready, FollowClock::time_point now);
    QByteArray lineBytes(std::string_view line, bool withEnd) const;
    std::optional<LogInstant> stampOf(std::string_view line);
    void finishPending(std::vector<FollowedEntry>& ready, FollowClock::time_point now);
    void learnStamps();
    void learnFrom(std::string_view lines);
    void setProblem(const QString& problem);

    Setup setup_;
    int fd_ = -1;
    FileIdentity identity_;
    qint64 offset_ = 0;
    enum class Content { Undecided, Text, Compressed } content_ = Content::Undecided;
    QByteArray partial_;       // a last line still without its end
    bool lineBegunOut_ = false;  // pieces of the line in partial_ went out already
    LogInstant lineBegunAt_;     // and the instant they went out at
    std::optional<StampClock> clock_;
    std::optional<FollowedEntry> pending_;
    LogInstant latest_ = kBeforeEveryTime;
    std::uint64_t order_ = 0;
    QString problem_, told_;
    std::unique_ptr<GrowingCopy> copy_;
    bool givenUp_ = false;
};

}  // namespace varrowby
