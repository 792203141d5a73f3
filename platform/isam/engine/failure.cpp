#include "platform/isam/engine/failure.h"

#include <cerrno>

namespace hv::isam {

Failure SystemFailure(int systemError) {
    const bool full = systemError == ENOSPC || systemError == EDQUOT || systemError == EFBIG;
    return {.result = full ? Result::DiskFull : Result::IoError, .systemError = systemError};
}

}  // namespace hv::isam
