#pragma once

#include <string>

#include "platform/isam/record_manager.h"

namespace hv::isam {

/// What the engine throws. The entry points turn it into their result.
struct Failure {
    Result result = Result::Ok;
    int engineCode = 0;
    int systemError = 0;
    std::string table = {};
};

/// The failure that a system error number stands for.
Failure SystemFailure(int systemError);

}  // namespace hv::isam
