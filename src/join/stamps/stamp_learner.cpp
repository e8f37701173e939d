#include "join/stamps/stamp_learner.h"

namespace varrowby {

namespace {
constexpr int kSampleLines = 1000;
// With this many stamped lines and one place carried by every one of them while
// no other comes near, the sample is decided early.
constexpr int kClearLeadLines = 100;
constexpr qint64 kSampleBytes = qint64(1) << 20;
constexpr qint64 kLongestPreamble = qint64(16) << 20;
// A stamp stands among the first fields, near the start of the line.
constexpr int kFieldsSearched = 12;
constexpr std::size_t kBytesSearched = 128;
}  // namespace

void StampLearner::offer(std::string_view line, qint64 bytes) {
    if (stampSeen_) {
        ++linesSinceStamp_;
        bytesSinceStamp_ += bytes;
    } else {
        bytesBeforeStamp_ += bytes;
    }
    // The fields' starts in one pass over the line's head.
    std::size_t starts[kFieldsSearched];
    const int fields = fieldStarts(line, starts, kFieldsSearched, kBytesSearched);
    bool stamped = false;
    for (int field = 0; field < fields; ++field) {
        const std::string_view text = line.substr(starts[field]);
        for (int form = 0; form < int(forms_.size()); ++form) {
            StampFields fields;
            std::size_t skipped = 0;
            if (!readAt(text, forms_[size_t(form)].read, fields, skipped)) continue;
            Candidate* found = nullptr;
            for (Candidate& c : candidates_)
                if (c.place.form == form && c.place.field == field) found = &c;
            if (!found) found = &candidates_.emplace_back(Candidate{{form, field}});
            ++found->lines;
            found->fractionDigits = std::max(found->fractionDigits, fields.fractionDigits);
            if (fields.year == StampFields::kNoYear && !fields.isEpoch) found->yearless = true;
            stamped = true;
            if (!stampSeen_) {
                stampSeen_ = true;
                linesSinceStamp_ = 1;
                bytesSinceStamp_ = bytes;
            }
        }
    }
    if (stamped) ++stampedLines_;
}

bool StampLearner::decided() const {
    if (!stampSeen_) return bytesBeforeStamp_ >= kLongestPreamble;
    return linesSinceStamp_ >= kSampleLines || bytesSinceStamp_ >= kSampleBytes || clearLead();
}

// Every stamped line so far carries the leading places, and every other place
// is on at most half of them: more lines will not change the choice.
bool StampLearner::clearLead() const {
    if (stampedLines_ < kClearLeadLines) return false;
    for (const Candidate& c : candidates_)
        if (c.lines != stampedLines_ && c.lines * 2 > stampedLines_) return false;
    return true;
}

const StampLearner::Candidate* StampLearner::best() const {
    int most = 0;
    for (const Candidate& c : candidates_) most = std::max(most, c.lines);
    // Forms carried by nearly every stamped line compete on fineness, then on
    // being first; a date that only some messages hold does not compete.
    const Candidate* chosen = nullptr;
    for (const Candidate& c : candidates_) {
        if (c.lines * 10 < most * 9) continue;
        if (!chosen || c.fractionDigits > chosen->fractionDigits ||
            (c.fractionDigits == chosen->fractionDigits &&
             (c.place.field < chosen->place.field ||
              (c.place.field == chosen->place.field && c.place.form < chosen->place.form))))
            chosen = &c;
    }
    return chosen;
}

std::optional<StampPlace> StampLearner::result() const {
    if (const Candidate* c = best()) return c->place;
    return std::nullopt;
}

bool StampLearner::yearless() const {
    const Candidate* c = best();
    return c && c->yearless;
}

}  // namespace varrowby
