#pragma once

#include "join/stamps/stamp_forms.h"

#include <QtGlobal>
#include <optional>
#include <vector>

namespace varrowby {

// Learns a file's stamp from its first lines: which form it uses and where it
// stands on the line. Offer the start of each line in order until decided().
class StampLearner {
  public:
    explicit StampLearner(const std::vector<StampFormInUse>& forms) : forms_(forms) {}

    // One line (its first bytes suffice) and the bytes it takes in the file.
    void offer(std::string_view line, qint64 bytes);
    // Seen enough: 1,000 lines or 1 MiB from the first stamped line on, 100
    // stamped lines when one place leads clearly, or 16 MiB without any stamp.
    bool decided() const;
    // The form and place that the most lines carry; where two are carried
    // alike (an epoch number and a written date), the finer one, and on a tie
    // the first on the line. Nothing when no line had a stamp.
    std::optional<StampPlace> result() const;
    // Whether the learned form's stamps carry no year.
    bool yearless() const;

  private:
    struct Candidate {
        StampPlace place;
        int lines = 0;
        int fractionDigits = 0;
        bool yearless = false;
    };
    const Candidate* best() const;
    bool clearLead() const;

    const std::vector<StampFormInUse>& forms_;
    std::vector<Candidate> candidates_;
    bool stampSeen_ = false;
    int linesSinceStamp_ = 0;
    int stampedLines_ = 0;  // lines with a stamp at any place
    qint64 bytesSinceStamp_ = 0;
    qint64 bytesBeforeStamp_ = 0;
};

}  // namespace varrowby
