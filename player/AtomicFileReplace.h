#pragma once
// Replaces a file's whole content so that a crash never leaves it half written: the text
// goes to a temporary file in the same folder, is flushed to the disk, and is renamed over
// the file. On failure the previous file is untouched and std::system_error names the file.
//
// Kept to this one function so that the platform storage's own atomic replace can take its
// place as soon as it exists.

#include <filesystem>
#include <string_view>

namespace Tovik::Pigmora {

void ReplaceFileAtomically(const std::filesystem::path& file, std::string_view text);

}  // namespace Tovik::Pigmora
