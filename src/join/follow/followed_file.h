#pragma once

#include "join/stamps/stamp_clock.h"
#include "join/stamps/stamp_forms.h"

#include <QByteArray>
#include <QString>
#include <chrono>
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
    FollowClock::time_point ready;  // when it was complete
};

// One file followed by its name as it grows, as tail -F follows it: from a
// given byte on, through rotation (when the name comes to lead to a new file,
// the old one is read to its end first; a compressed new file is not
// followed) and truncation. Its lines become entries as the merge by time
// reads them: a stamped line begins one, the lines after it belong to it.
class FollowedFile {
  public:
    struct Setup {
        int index = 0;  // in the list, from 1
        QByteArray path;
        QByteArray label;
        QByteArray lineEnd;
        qint64 from = 0;  // the first byte not yet written
        bool byTime = true;
        const std::vector<StampFormInUse>* forms = nullptr;
    };
    explicit FollowedFile(Setup setup);
    ~FollowedFile();
    FollowedFile(const FollowedFile&) = delete;
    FollowedFile& operator=(const FollowedFile&) = delete;

    // Reads what was added since, into entries: the complete ones into
    // `ready`. An entry whose last line came `wait` ago or more is complete
    // too (its file has gone quiet).
    void poll(std::vector<FollowedEntry>& ready, FollowClock::time_point now,
              std::chrono::milliseconds wait);
    // The latest instant the file has given, in entries complete or begun.
    const LogInstant& latest() const { return latest_; }

  private:
    bool openByName();
    void readToTheEnd(std::vector<FollowedEntry>& ready, FollowClock::time_point now);
    void takeLine(std::string_view line, std::vector<FollowedEntry>& ready,
                  FollowClock::time_point now);
    void finishPending(std::vector<FollowedEntry>& ready, FollowClock::time_point now);
    void learnStamps();
    void learnFrom(std::string_view lines);

    Setup setup_;
    int fd_ = -1;
    std::uint64_t device_ = 0, inode_ = 0;
    qint64 offset_ = 0;
    bool compressed_ = false;  // a rotated file that is not followed
    QByteArray partial_;       // a last line still without its end
    std::optional<StampClock> clock_;
    std::optional<FollowedEntry> pending_;
    FollowClock::time_point pendingSince_;
    LogInstant latest_ = kBeforeEveryTime;
    std::uint64_t order_ = 0;
};

}  // namespace varrowby
