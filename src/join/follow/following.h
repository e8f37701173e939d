#pragma once

#include "join/follow/followed_file.h"
#include "join/output/joined_output.h"
#include "join/request/join_host.h"
#include "join/request/join_request.h"

#include <QList>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace varrowby {

// Following a request's files as they grow. Each file is opened first, and
// the join's first pass reads through that opening up to the end of its last
// complete line (readAsFollowed()); following goes on from there, writing
// each new entry as it comes (in time order for the merge by time) until
// --until is passed, the output fails or its reader goes away, or an ending
// signal comes.
class Following {
  public:
    // The files by the bytes of their names, and as messages show them;
    // what keeps one from being followed goes to `tell` ("NAME: reason").
    // `remoteCopyOf`: how input `index` (from 1) is followed where it is a
    // file elsewhere; nothing for a local one.
    Following(const JoinRequest& request, const QList<QByteArray>& paths, const QStringList& shown,
              std::chrono::milliseconds wait, std::function<void(const QString&)> tell,
              const std::function<CopyOpener(int index)>& remoteCopyOf = nullptr);

    // How the first pass reads input `index` (from 1): through the opening
    // following goes on with, and no further than where it takes over.
    void readAsFollowed(int index, InputName& name) const;

    struct Ended {
        // NothingLeft: every file was elsewhere, and none of them comes any more.
        enum How { PastUntil, Signal, OutputFailed, NothingLeft } how = PastUntil;
        int signal = 0;               // the ending signal that came
        bool someNotFollowed = false;  // named through `tell`
    };
    // The file the output writes into is not followed: what is written there
    // would be read again without end (the first pass left it out too).
    void leaveOut(std::optional<FileIdentity> fileWrittenInto);
    // Follows into `output` after the first pass; a failed output is
    // output.error(). The ending signals are to be noted (noteEndingSignals()).
    Ended run(JoinedOutput& output);

  private:
    bool write(const std::vector<FollowedEntry>& entries, JoinedOutput& output);

    const JoinRequest& request_;
    QList<QByteArray> paths_;
    std::chrono::milliseconds wait_;
    std::function<void(const QString&)> tell_;
    std::vector<std::unique_ptr<FollowedFile>> files_;
    // By the inputs' places: where the first pass stops, and what it reads through.
    QList<qint64> firstPassEnd_;
    QList<int> descriptor_;
    bool someNotFollowed_ = false;
    bool pastUntil_ = false;
};

}  // namespace varrowby
