/*
 * Makes a uniquely named folder under the system's temporary one, resolves relative paths against
 * it, and deletes it at the end.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <filesystem>

#include "engine/base/files.h"

namespace Testing {

TempFolder::TempFolder() : path_(std::filesystem::temp_directory_path() / "kavel-test-XXXXXX") {
    // Replaces the six X in place, so path_ holds the real name from here on.
    if (mkdtemp(path_.data()) == nullptr) Engine::ThrowFileError("create", path_);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // The overload with an error code, as a destructor must not throw when the deletion fails.
    std::filesystem::remove_all(path_, ignored);
}

std::string TempFolder::Path(std::string_view relative) const { return Engine::JoinPath(path_, relative); }

std::string TempFolder::Write(std::string_view relative, std::string_view content) const {
    Engine::WriteFile(Path(relative), content);
    return Path(relative);
}

std::string TempFolder::Read(std::string_view relative) const { return Engine::ReadTextFile(Path(relative)); }
bool TempFolder::Has(std::string_view relative) const { return std::filesystem::exists(Path(relative)); }

}  // namespace Testing
