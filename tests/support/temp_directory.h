#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace hv::test {

/// A new empty directory, removed with all that it holds at the end of the scope.
class TempDirectory {
public:
    TempDirectory();
    ~TempDirectory();
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

/// The program directory that the build assembled. Tests only read it.
std::filesystem::path BuiltProgramDirectory();

/// The bytes of a file; empty when it is missing.
std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace hv::test
