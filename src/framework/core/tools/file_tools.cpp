#include "framework/core/tools/file_tools.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include "engine/base/date_time.h"
#include "engine/base/digest.h"
#include "engine/base/errors.h"
#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "framework/core/utils/global_config.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace Kavel::Tools {
namespace {

bool IsRealFolder(const fs::directory_entry& entry) { return entry.is_directory() && !entry.is_symlink(); }

std::vector<fs::directory_entry> Entries(const fs::path& folder) {
    std::vector<fs::directory_entry> entries(fs::directory_iterator(folder), fs::directory_iterator{});
    std::ranges::sort(entries);
    return entries;
}

/// Absolute, without dots, and without a slash at its end.
fs::path Plain(const fs::path& path) { return (fs::absolute(path) / "").lexically_normal().parent_path(); }

struct Survivors {
    std::set<fs::path> whole;
    std::set<fs::path> onTheWay;  ///< Folders above those.
};

void DeleteContent(const fs::path& folder, const Survivors& survivors) {
    if (survivors.whole.contains(folder)) return;
    for (const fs::directory_entry& entry : Entries(folder)) {
        if (!survivors.whole.contains(entry.path()) && !survivors.onTheWay.contains(entry.path())) {
            fs::remove_all(entry.path());
        } else if (IsRealFolder(entry)) {
            DeleteContent(entry.path(), survivors);
        }
    }
}

}  // namespace

std::string md5(ByteView bytes) { return Digest::Of(Digest::Kind::Md5, bytes); }

std::string md5file(const std::string& file) {
    try {
        return Digest::OfFile(Digest::Kind::Md5, file);
    } catch (const std::exception& error) {
        throw IoError(std::string("md5file() fail, error:") + error.what());
    }
}

std::string GetFileName(std::string_view path) { return std::string(path.substr(path.rfind('\\') + 1)); }

std::string GetContentObjectName(std::string_view path) {
    constexpr std::string_view kExtension = Config::GlobalConfig::ContentObjectExtName;
    return path.ends_with(kExtension) ? GetFileName(path.substr(0, path.size() - kExtension.size())) : std::string();
}

void GetDir(const std::string& path, std::vector<std::string>& files, std::vector<std::string>& folders) {
    const std::vector<fs::directory_entry> entries = Entries(path);
    folders.push_back(path);
    for (const fs::directory_entry& entry : entries) {
        if (!entry.is_directory()) files.push_back(entry.path());
    }
    for (const fs::directory_entry& entry : entries) {
        if (IsRealFolder(entry)) GetDir(entry.path(), files, folders);
    }
}

void DeleteDir(const std::string& path, const std::vector<std::string>& ignoredPaths, bool ignoreRoot) {
    if (!fs::is_directory(path)) return;
    const fs::path root = Plain(path);
    Survivors survivors;
    for (const std::string& ignored : ignoredPaths) {
        fs::path kept = Plain(root / Replace(ignored, "\\", "/"));
        if (!fs::exists(fs::symlink_status(kept))) continue;
        survivors.whole.insert(kept);
        while (kept.has_relative_path()) survivors.onTheWay.insert(kept = kept.parent_path());
    }
    DeleteContent(root, survivors);
    if (!ignoreRoot && ignoredPaths.empty()) fs::remove(root);
}

void CopyFile(const std::string& source, const std::string& target) {
    if (!FileExists(source) || (FileExists(target) && fs::equivalent(source, target))) return;
    std::ifstream from(source, std::ios::binary);
    if (!from) ThrowFileError("open", source);
    PendingFile to(target);
    std::string piece(64 * 1024, '\0');
    while (const std::streamsize count = from.read(piece.data(), std::ssize(piece)).gcount()) {
        to.Write(AsBytes(piece).first(count));
    }
    if (from.bad()) ThrowFileError("read", source);
    to.Commit();
}

std::string GetHttpQuestUrl(std::string_view url) {
    const std::string_view address = url.substr(0, url.find('#'));
    return Format("{0}{1}{2}{3}", address, Contains(address, "?") ? '&' : '?', DateTime::Now().Ticks(),
                  url.substr(address.size()));
}

}  // namespace Kavel::Tools
