/*
 * Wraps the ISAM library's batch calls in an object whose flag tells the destructor whether to
 * roll back.
 */
#include "core/db/tables/batch.h"

#include <utility>

#include "core/db/tables/isam_library.h"
#include "core/db/tables/table_layer.h"

namespace hv {

TBatch::TBatch() {
    if (RefuseWhileUnfinished()) RaiseError(AlreadyShown(ISAM_ERR_WRITE));
    RequireOk(Isam().begin_batch(), ISAM_ERR_WRITE);
}

TBatch::~TBatch() {
    if (open_) Isam().rollback_batch();
}

void TBatch::Describe(const tChangeWords& words) {
    RequireOk(Isam().describe_batch(words.completed.c_str(), words.withdrawn.c_str()), ISAM_ERR_WRITE);
}

void TBatch::Commit() {
    // Cleared before the library call: the destructor rolls back only when Commit was never
    // called.
    if (!std::exchange(open_, false)) InternalError();
    RequireOk(Isam().commit_batch(), ISAM_ERR_WRITE);
}

}  // namespace hv
