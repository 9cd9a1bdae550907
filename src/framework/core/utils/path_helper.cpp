/*
 * Builds content paths from the fixed roots and the folders of the running application, and lists
 * the files of a directory. The path functions work on text, and only GetAssetBundleAbsolutePath
 * among them looks at the disk. GetFilePathByDir collects full paths first, sorts them, and
 * shortens them last.
 */
#include "framework/core/utils/path_helper.h"

#include <algorithm>
#include <filesystem>

#include "engine/base/application.h"
#include "engine/base/files.h"
#include "engine/base/text.h"
#include "framework/core/utils/global_config.h"

using namespace Engine;
using namespace Config;
namespace fs = std::filesystem;

namespace Utils {
namespace {

bool Matches(std::u32string_view name, std::u32string_view pattern) {
    if (pattern.empty()) return name.empty();
    // A star either ends here or takes one more character and stays. For "abc" and "a*c" it takes
    // "b", then ends before "c".
    if (pattern[0] == '*')
        return Matches(name, pattern.substr(1)) || (!name.empty() && Matches(name.substr(1), pattern));
    return !name.empty() && (pattern[0] == '?' || pattern[0] == name[0]) && Matches(name.substr(1), pattern.substr(1));
}

fs::path Shorten(fs::path file, SreachFilePathRule rule) {
    using enum SreachFilePathRule;
    if (rule == SFPR_FileName || rule == SFPR_FileNameButExtension) file = file.filename();
    // Only the last extension goes: "a.b.txt" becomes "a.b".
    if (rule == SFPR_FileNameButExtension || rule == SFPR_FullPathButExtension) file.replace_extension();
    return file;
}

}  // namespace

std::string PathHelper::GetFullResPath(std::string_view path) { return JoinPath(GlobalConfig::AssetRootPath, path); }

std::string PathHelper::GetDynamicResPath(std::string_view path) {
    return JoinPath(GlobalConfig::DynamicResPrePath, path);
}

std::string PathHelper::GetAssetBundleAbsolutePath(std::string_view abPath) {
    const std::string downloaded = JoinPath(Application::Host().persistentDataPath, abPath);
    // Tested on every call, so a file downloaded later is found without a restart.
    return FileExists(downloaded) ? downloaded : JoinPath(Application::Host().streamingAssetsPath, abPath);
}

std::string PathHelper::AbsolutePathToAssetPath(std::string_view absolute) {
    const std::string& dataPath = Application::Host().dataPath;
    if (absolute.starts_with(GlobalConfig::AssetRootPath) || !absolute.starts_with(dataPath)) {
        return std::string(absolute);
    }
    // The rest keeps its leading separator, so none is added: with the data path "/app/data",
    // "/app/data/UI/a.png" gives "Assets/UI/a.png".
    return GlobalConfig::AssetRootPath + Replace(absolute.substr(dataPath.size()), "\\", "/");
}

void PathHelper::GetFilePathByDir(const std::string& dirPath, std::vector<std::string>& pathList,
                                  SreachFilePathRule sreachFilePathRule, std::string_view sreachPattern,
                                  SearchOption searchOption) {
    // Cleared before the directory test, so a missing directory leaves an empty list and no old
    // entries.
    pathList.clear();
    if (!fs::is_directory(dirPath)) return;
    // Taken literally, "*.*" would pass over names without a dot. Decoding lets "?" stand for a
    // whole character instead of one byte of it.
    const std::u32string pattern = DecodeUtf8(sreachPattern == "*.*" ? "*" : sreachPattern);
    std::vector<fs::path> files;
    for (fs::recursive_directory_iterator entry(dirPath), end; entry != end; ++entry) {
        // Has to be set again for each entry, because the next increment resets it.
        if (searchOption == SearchOption::TopDirectoryOnly) entry.disable_recursion_pending();
        const bool wanted = entry->is_regular_file() && Matches(DecodeUtf8(entry->path().filename().string()), pattern);
        if (wanted) files.push_back(fs::absolute(entry->path()));
    }
    // Directory order is unspecified, hence the sort. It compares full paths, so with bare names
    // "a/z.txt" and "b/c.txt" come out as "z.txt", "c.txt".
    std::ranges::sort(files);
    for (const fs::path& file : files) pathList.push_back(Shorten(file, sreachFilePathRule));
}

}  // namespace Utils
