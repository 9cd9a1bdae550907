/*
 * Converts between languages and their codes, and reads the JSON text file into one table for each
 * language. Top-level members go to the neutral table, except "multLanguage", which holds further
 * tables under language codes.
 */
#include "framework/startup/shipped/language_tables.h"

#include "engine/base/json.h"
#include "engine/base/text.h"

using namespace Engine;

namespace Framework {
namespace {

void AddText(LanguageTables::mapped_type& table, const Json::Member& entry) {
    // `try_emplace` keeps the first text of an id. A value that is not a string gives an empty
    // text, which still takes the id.
    table.try_emplace(entry.first, entry.second.IsString() ? entry.second.AsString() : std::string());
}

}  // namespace

std::string LanguageCode(FrameworkLanguageType language) { return ToLower(EnumName(language)); }

std::optional<FrameworkLanguageType> LanguageOfCode(std::string_view code) {
    for (const auto& [name, language] : EnumEntries(FrameworkLanguageType{})) {
        if (EqualsIgnoreCase(name, Trim(code))) return language;
    }
    return std::nullopt;
}

LanguageTables DeserializeLanguageConfig(std::string_view text) {
    LanguageTables tables;
    // Blank input is treated like a JSON null and gives no tables instead of an error.
    const Json file = Trim(text).empty() ? Json() : Json::Parse(text);
    if (file.IsNull()) return tables;
    for (const Json::Member& entry : file.Members()) {
        if (entry.first != "multLanguage") {
            AddText(tables[FrameworkLanguageType::None], entry);
            continue;
        }
        for (const auto& [code, texts] : entry.second.Members()) {
            const auto language = LanguageOfCode(code);
            if (!language) continue;
            // Reuses a table that is already there, so the keys "en" and "EN" fill the same one.
            auto& table = tables[*language];
            for (const Json::Member& translated : texts.Members()) AddText(table, translated);
        }
    }
    return tables;
}

}  // namespace Framework
