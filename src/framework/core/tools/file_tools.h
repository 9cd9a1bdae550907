#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/bytes.h"

/// Files, folders and addresses. Failures of the file system reach the caller. Any thread.
namespace Kavel::Tools {

/// Lower-case hexadecimal.
std::string md5(Engine::ByteView bytes);
std::string md5file(const std::string& file);

/// What follows the last backslash. A forward slash is no separator here.
std::string GetFileName(std::string_view path);
/// That name without ".prefab"; empty for any other kind of file.
std::string GetContentObjectName(std::string_view path);

/// Appends the folder and all in it, depth first. Links to folders are not followed.
void GetDir(const std::string& path, std::vector<std::string>& files, std::vector<std::string>& folders);
/// Deletes all in the folder but the ignored paths, which are relative to it; with none, and without `ignoreRoot`, the
/// folder too. A link is deleted, never followed.
void DeleteDir(const std::string& path, const std::vector<std::string>& ignoredPaths = {}, bool ignoreRoot = false);
/// Nothing happens without a source, or when both name one file. The target stays as it is when the copy fails.
void CopyFile(const std::string& source, const std::string& target);

/// The address with the present time in its query, so that no cache answers it.
std::string GetHttpQuestUrl(std::string_view url);

}  // namespace Kavel::Tools
