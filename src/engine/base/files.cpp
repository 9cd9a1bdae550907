#include "engine/base/files.h"

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/errors.h"
#include "engine/base/format.h"
#include "engine/base/scope_exit.h"

namespace Engine {

void ThrowFileError(std::string_view action, const std::string& path) {
    const std::string reason = std::generic_category().message(errno);
    throw IoError(Format("Can't {0} '{1}': {2}", action, path, reason));
}

std::string JoinPath(std::string_view first, std::string_view second) {
    if (first.empty() || second.starts_with('/')) return std::string(second);
    return std::string(first).append(second.empty() || first.ends_with('/') ? "" : "/").append(second);
}

bool FileExists(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

Bytes ReadFile(const std::string& path) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) ThrowFileError("open", path);
    const ScopeExit closing([&] { close(descriptor); });
    struct stat status{};
    fstat(descriptor, &status);
    // One byte more than the file claims, so that the read that finds its end needs no larger buffer.
    Bytes bytes(static_cast<std::size_t>(status.st_size) + 1);
    std::size_t filled = 0;
    while (const ssize_t count = read(descriptor, bytes.data() + filled, bytes.size() - filled)) {
        if (count < 0 && errno != EINTR) ThrowFileError("read", path);
        filled += std::max<ssize_t>(count, 0);
        if (filled == bytes.size()) bytes.resize(filled * 2 + 4096);
    }
    bytes.resize(filled);
    return bytes;
}

std::string ReadTextFile(const std::string& path) { return std::string(AsText(ReadFile(path))); }

std::optional<Bytes> TryReadFile(const std::string& path) {
    if (!FileExists(path)) return std::nullopt;
    return ReadFile(path);
}

PendingFile::PendingFile(std::string path) : path_(std::move(path)) {
    static std::atomic<unsigned> serial = 0;
    pendingPath_ = Format("{0}.{1}-{2}{3}", path_, getpid(), serial++, kSuffix);
    std::error_code reportedByOpen;
    std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), reportedByOpen);
    descriptor_ = open(pendingPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (descriptor_ < 0) ThrowFileError("create", path_);
}

PendingFile::~PendingFile() {
    if (descriptor_ >= 0) close(descriptor_);
    if (!pendingPath_.empty()) unlink(pendingPath_.c_str());
}

void PendingFile::Write(ByteView bytes) {
    while (!bytes.empty()) {
        const ssize_t count = write(descriptor_, bytes.data(), bytes.size());
        if (count < 0 && errno != EINTR) ThrowFileError("write", path_);
        bytes = bytes.subspan(std::max<ssize_t>(count, 0));
    }
}

void PendingFile::Commit() {
    if (close(std::exchange(descriptor_, -1)) != 0) ThrowFileError("write", path_);
    if (rename(pendingPath_.c_str(), path_.c_str()) != 0) ThrowFileError("replace", path_);
    pendingPath_.clear();
}

void WriteFile(const std::string& path, ByteView bytes) {
    PendingFile file(path);
    file.Write(bytes);
    file.Commit();
}

}  // namespace Engine
