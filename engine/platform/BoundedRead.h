#pragma once
// Reads a whole file that must be a regular file of at most a given size: a folder, a device
// (/dev/zero never ends), a pipe or a file larger than the caller can use is refused before
// anything is read, with a reason the caller puts after the file's name.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace Engine {

// The file's bytes; nullopt with `problem` set ("it is not a regular file", "it holds N bytes,
// more than the M a ... may", "it cannot be read: <OS error>").
std::optional<std::string> ReadBoundedFile(const std::filesystem::path& file, std::size_t maxBytes,
                                           std::string& problem);

}  // namespace Engine
