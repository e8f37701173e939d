#pragma once

namespace varrowby {

// Step numbers the join run reports failures under.
namespace join_steps {
constexpr int VerticalEntry = 124;
constexpr int VerticalRead = 134;
constexpr int VerticalWrite = 140;
constexpr int HorizontalEntry = 150;
constexpr int HorizontalRead = 160;
constexpr int HorizontalWrite = 206;
}  // namespace join_steps

enum class JoinOutcome {
    Written,      // the output file holds the whole result
    Failed,       // writing failed (reported); the earlier output is untouched
    Cancelled,    // stopped by the host; nothing written
    NothingRead,  // no input could be read: nothing written, the earlier output stays
};

}  // namespace varrowby
