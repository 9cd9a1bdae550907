#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Utils {

enum class SreachFilePathRule { SFPR_FullPath, SFPR_FileName, SFPR_FileNameButExtension, SFPR_FullPathButExtension };
enum class SearchOption { TopDirectoryOnly, AllDirectories };

/// Any thread.
namespace PathHelper {

std::string GetFullResPath(std::string_view path);
std::string GetDynamicResPath(std::string_view path);
/// The downloaded file when there is one, else the shipped one.
std::string GetAssetBundleAbsolutePath(std::string_view abPath);
/// A path inside the application's data folder, as one that starts with "Assets". Any other is left as it is.
std::string AbsolutePathToAssetPath(std::string_view absolute);

/// Replaces the list with the files whose names match a pattern of "*" and "?", in sorted order. "*.*" matches all.
void GetFilePathByDir(const std::string& dirPath, std::vector<std::string>& pathList,
                      SreachFilePathRule sreachFilePathRule, std::string_view sreachPattern = "*.*",
                      SearchOption searchOption = SearchOption::TopDirectoryOnly);

}  // namespace PathHelper
}  // namespace Utils
