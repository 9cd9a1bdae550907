#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/bytes.h"

/// Whole files. Failures are `IoError`s that name the path. Any thread.
namespace Engine {

/// Puts one "/" between the parts where there is none. An absolute second part stands alone.
std::string JoinPath(std::string_view first, std::string_view second);

bool FileExists(const std::string& path);
Bytes ReadFile(const std::string& path);
std::string ReadTextFile(const std::string& path);
/// None when there is no such file.
std::optional<Bytes> TryReadFile(const std::string& path);

/// A file that is written beside its place and renamed into it, so that the old content stays until the new is whole,
/// whenever the process dies. Without `Commit` nothing is left behind. Missing folders are made.
class PendingFile {
public:
    /// How the name of a file ends while it is written; one that a killed process left can be deleted.
    static constexpr std::string_view kSuffix = ".pending";

    explicit PendingFile(std::string path);
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;
    ~PendingFile();

    void Write(ByteView bytes);
    void Commit();

private:
    std::string path_;
    std::string pendingPath_;
    int descriptor_ = -1;
};

/// Writes a whole file through a `PendingFile`.
void WriteFile(const std::string& path, ByteView bytes);
inline void WriteFile(const std::string& path, std::string_view text) { WriteFile(path, AsBytes(text)); }

/// Throws an `IoError` that says what could not be done to `path`, with the reason in `errno`.
[[noreturn]] void ThrowFileError(std::string_view action, const std::string& path);

}  // namespace Engine
