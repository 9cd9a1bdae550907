#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/base/enum.h"

namespace Framework {

enum class FrameworkLanguageType { None, CN, FT, En, Ru, Id, VN, KOR, IR };
KAVEL_ENUM(FrameworkLanguageType, None, CN, FT, En, Ru, Id, VN, KOR, IR)

/// A language's name in lower case.
std::string LanguageCode(FrameworkLanguageType language);
/// The language of a code, which may have blanks around it and capitals in it.
std::optional<FrameworkLanguageType> LanguageOfCode(std::string_view code);

/// For each language, text ids and their texts. `None` has the language-neutral table.
using LanguageTables = std::map<FrameworkLanguageType, std::unordered_map<std::string, std::string>>;

/// Reads the start-up text file. Of two texts with one id the first counts. Throws `FormatError`.
LanguageTables DeserializeLanguageConfig(std::string_view text);

}  // namespace Framework
