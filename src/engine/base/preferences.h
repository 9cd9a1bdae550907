#pragma once

#include <string>
#include <string_view>

/// Small values kept between runs, in a file of the persistent data folder. Main thread only.
namespace Engine::Preferences {

std::string GetString(std::string_view key, std::string_view fallback = {});
void SetString(std::string_view key, std::string_view value);
/// Writes the file. A failure is logged, and the values stay in memory.
void Save();

}  // namespace Engine::Preferences
