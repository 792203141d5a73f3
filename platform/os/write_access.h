#pragma once

#include <filesystem>

namespace hv::os {

/// The system error that writing to a file, or making and removing entries of a folder, would meet for
/// want of permission or because the disk is read-only; 0 when none. It opens nothing.
int WriteRefusal(const std::filesystem::path& path);

}  // namespace hv::os
