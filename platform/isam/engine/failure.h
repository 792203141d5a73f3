#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/isam/record_manager.h"

namespace hv::isam {

/// What the engine throws. The entry points turn it into their result.
struct Failure {
    Result result = Result::Ok;
    int engineCode = 0;
    int systemError = 0;
    std::string table = {};
    std::filesystem::path file = {};  ///< The file, or the folder, that may not be written, when it is known.
};

/// The refusal of the first of these files, or else of the folder of the first, that may not be written.
std::optional<Failure> FindRefusal(const std::vector<std::filesystem::path>& files);

/// What a system error number means for a write: a full disk, a refusal, or a failure of the disk.
Result ResultOfSystemError(int systemError);

/// The failure that a system error number stands for.
Failure SystemFailure(int systemError);

}  // namespace hv::isam
