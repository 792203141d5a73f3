#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/kit/colour.h"

namespace hv::kit {

enum class StorageError : std::uint8_t {
    None,
    CannotRead,
    NotAStorageFile,
    Damaged,  ///< An object, or a picture of the bitmap directory, cannot be read whole.
};

/// The file that holds the button pictures. It is read into memory once and never changed.
/// Nothing in it is trusted: it is read whole when it is opened, and one that is damaged anywhere holds no
/// objects.
class UI_STORAGE {
public:
    /// Opens the file. A storage with an error holds no objects.
    explicit UI_STORAGE(const std::filesystem::path& file);
    ~UI_STORAGE();
    UI_STORAGE(const UI_STORAGE&) = delete;
    UI_STORAGE& operator=(const UI_STORAGE&) = delete;

    StorageError Error() const { return error_; }

    /// The data of the object at a path from the root, such as "~UI_BITMAP~CUT". Case matters.
    std::optional<std::string> ReadObject(std::string_view path) const;

    /// The picture of that name in the bitmap directory.
    std::optional<Bitmap> ReadBitmap(std::string_view name) const;

    /// Makes this the storage that buttons take their pictures from, for as long as it exists.
    void MakeDefault() const;

private:
    std::string contents_;
    StorageError error_ = StorageError::None;
};

/// The picture of that name in the default storage, if there is such a storage and such a picture.
std::optional<Bitmap> StoredBitmap(std::string_view name);

}  // namespace hv::kit
