/*
 * Hands out the shared sorting memory: a new sort gets what kept sorts leave, after they go to
 * disk when holding a quarter or more, and run read buffers split an eighth of the total.
 */
#include "join/merge/sort_budget.h"


#include <algorithm>

namespace varrowby {

qsizetype SortBudget::beginSort() {
    qsizetype kept = 0;
    for (const KeptSort* runs : keeping_) kept += runs->memoryUsed();
    if (kept * 4 >= total_) {
        // Written out, each keeps only a read buffer; one that cannot be
        // written stays in memory.
        std::erase_if(keeping_, [&](KeptSort* runs) {
            const qsizetype before = runs->memoryUsed();
            if (!runs->writeOut()) return false;
            kept -= before;
            return true;
        });
    }
    // Never below half: with total 100 and 60 kept that cannot be written out, the new sort still
    // gets 50.
    return std::max(total_ - kept, total_ / 2);
}

void SortBudget::letsGo(KeptSort* runs) {
    std::erase(keeping_, runs);
}

qsizetype SortBudget::runBufferSize(std::size_t runs) const {
    constexpr qsizetype kSmallest = qsizetype(4) << 10;
    constexpr qsizetype kLargest = qsizetype(1) << 20;
    return std::clamp(total_ / 8 / (qsizetype(files_) * qsizetype(qMax<std::size_t>(runs, 1))),
                      kSmallest, kLargest);
}

}  // namespace varrowby
