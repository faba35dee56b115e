#pragma once
// Writes a whole file and makes sure it got there: every write and the close are checked, so a
// full disk (or /dev/full) or a lost device is an error, never a truncated file reported as
// written. For outputs such as screenshots, dumps and generated files; the save file uses the
// atomic replace (AtomicFile) instead.

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

// True when the whole text is in the file; false with `error` naming the file and the OS
// error ("cannot write shot.png: No space left on device").
bool WriteFileChecked(const std::filesystem::path& file, std::string_view bytes, std::string* error = nullptr);

}  // namespace Engine
