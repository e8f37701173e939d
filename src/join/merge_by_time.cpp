// The merge by time: a streaming k-way merge of the files' entries, holding one
// entry of each file at a time.
#include "join/engine_parts.h"
#include "join/line_reader.h"
#include "join/log_timestamp.h"

#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <limits>
#include <memory>
#include <queue>
#include <string>
#include <vector>

namespace varrowby {

namespace {

constexpr char kLineEnd[] = "\r\n";
// A file without any timestamp is one entry, before every timed one.
constexpr LogInstant kBeforeEveryTime = std::numeric_limits<LogInstant>::min();

// One input, read entry by entry.
class EntryReader {
  public:
    EntryReader(QString path, const QDateTime& changed)
        : path_(std::move(path)), clock_(changed.date().year(), changed.date().month()) {}

    bool open(qsizetype bufferSize, JoinCallbacks& callbacks) {
        return startReading(reader_, path_, bufferSize, callbacks);
    }
    const QString& path() const { return path_; }
    QString error() const { return reader_.error(); }

    // Reads the next entry into entry() and time(); false at the end of the
    // file (or on a read error, which error() then tells).
    bool advance() {
        entry_.swap(next_);  // the line that ended the last entry begins this one
        next_.clear();
        bool timed = nextTimed_;
        time_ = nextTime_;
        nextTimed_ = false;
        std::string_view line;
        while (!ended_ && reader_.next(line)) {
            if (const std::optional<LogInstant> stamp = clock_.find(line)) {
                if (timed) {  // the next entry begins here
                    append(next_, line);
                    nextTimed_ = true;
                    nextTime_ = *stamp;
                    return true;
                }
                // The file's first timestamp: the lines before it belong to this entry.
                timed = true;
                time_ = *stamp;
            }
            append(entry_, line);
        }
        ended_ = true;
        if (!timed) time_ = kBeforeEveryTime;
        // An empty file reads as one empty line, but adds nothing.
        return !entry_.empty() && reader_.contentBytes() > 0 && reader_.error().isEmpty();
    }

    const std::string& entry() const { return entry_; }
    LogInstant time() const { return time_; }

  private:
    static void append(std::string& to, std::string_view line) {
        to.append(line);
        to.append(kLineEnd, 2);
    }

    QString path_;
    LineReader reader_;
    LogClock clock_;
    std::string entry_;
    LogInstant time_ = kBeforeEveryTime;
    std::string next_;  // the line that begins the next entry, once read
    bool nextTimed_ = false;
    LogInstant nextTime_ = kBeforeEveryTime;
    bool ended_ = false;
};

// The next entry to write: the earliest time, then the file higher in the list.
struct Pending {
    LogInstant time;
    size_t file;
    bool operator>(const Pending& other) const {
        return time != other.time ? time > other.time : file > other.file;
    }
};

}  // namespace

JoinOutcome mergeByTime(int fileCount, JoinedOutput& output, JoinCallbacks& callbacks) {
    std::vector<std::unique_ptr<EntryReader>> files;
    const qsizetype bufferSize = readerBufferSize(fileCount);
    for (int i = 1; i <= fileCount; ++i) {
        const std::optional<QString> path = callbacks.beginFile(i);
        if (callbacks.cancelled()) return JoinOutcome::Cancelled;
        if (!path) continue;
        auto file = std::make_unique<EntryReader>(*path, QFileInfo(*path).lastModified());
        if (!file->open(bufferSize, callbacks)) {
            callbacks.failed(join_steps::HorizontalRead, file->error(), *path);
            continue;
        }
        files.push_back(std::move(file));
    }

    std::priority_queue<Pending, std::vector<Pending>, std::greater<>> next;
    // Loads a file's next entry; a file that ends, or fails, leaves the merge.
    const auto advance = [&](size_t k) {
        EntryReader& file = *files[k];
        if (file.advance())
            next.push({file.time(), k});
        else if (!file.error().isEmpty())
            callbacks.failed(join_steps::HorizontalRead, file.error(), file.path());
    };
    for (size_t k = 0; k < files.size(); ++k) advance(k);
    for (unsigned entries = 0; !next.empty() && !output.failed(); ++entries) {
        constexpr unsigned kEntriesBetweenStopChecks = 4096;
        if (entries % kEntriesBetweenStopChecks == 0 && callbacks.cancelled())
            return JoinOutcome::Cancelled;
        const size_t k = next.top().file;
        next.pop();
        const std::string& entry = files[k]->entry();
        output.append(entry.data(), qsizetype(entry.size()));
        advance(k);
    }
    return finish(output, join_steps::HorizontalWrite, callbacks);
}

}  // namespace varrowby
