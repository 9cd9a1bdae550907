/*
 * Keeps the supported languages and the current one, and looks up the start-up texts. `Init` fills
 * the list and picks a language, which `ChangeLanguage` stores in the preferences for the next
 * start. `LoadLanguageConfig` then reads the texts through the entry bundle's loader, which asks
 * `LanguageAbDir` for the folder, so `Init` has to come first. Until the texts are loaded each
 * lookup gives an empty one.
 */
#include "framework/startup/shipped/framework_language_manager.h"

#include <algorithm>

#include "engine/base/preferences.h"
#include "engine/base/text.h"
#include "framework/core/utils/global_config.h"
#include "framework/startup/sdk/sdk_proxy.h"
#include "framework/startup/shipped/entry_bundle.h"

using namespace Engine;

namespace Framework {
namespace {

using enum FrameworkLanguageType;

constexpr std::string_view kPreference = "CurLanguage";

// A folder may differ from the language's code: Ru has the code "ru" but the folder "rus".
constexpr std::pair<FrameworkLanguageType, std::string_view> kLanguageAbDirs[] = {
    {None, ""}, {CN, "cn"},  {FT, "ft"}, {En, "en"}, {Ru, "rus"}, {FrameworkLanguageType::Id, "id"},
    {VN, "vn"}, {KOR, "kor"}};

// Compared exactly, capitals included. Several device codes may lead to one language, as "id" and
// "ind" do; one that is not listed counts as unknown.
constexpr std::pair<std::string_view, std::string_view> kDeviceLanguages[] = {
    {"zh", "cn"},  {"zh-Hans", "cn"}, {"zh-Hant", "cn"}, {"zh-HK", "cn"},
    {"zho", "cn"}, {"id", "id"},      {"ind", "id"},     {"ira", "ir"}};

/// The code of the stored language, or else of the device's; empty when neither is known.
std::string PreferredCode() {
    std::string saved = Preferences::GetString(kPreference);
    if (!saved.empty()) return saved;
    const std::optional<std::string> device = SdkProxy::GetLanguage();
    for (const auto& [deviceCode, code] : kDeviceLanguages) {
        if (device == deviceCode) saved = code;
    }
    Log::Debug().W(" default lastSaveLanguage:{0}", saved);
    return saved;
}

}  // namespace

KAVEL_REGISTER(FrameworkLanguageManager)

bool FrameworkLanguageManager::IsLanguageSuppose(FrameworkLanguageType languageType) const {
    return std::ranges::count(allMultLanguage_, languageType) != 0;
}

void FrameworkLanguageManager::Init(std::string_view multLanguageStr) {
    allMultLanguage_.clear();
    const std::string saved = PreferredCode();
    FrameworkLanguageType chosen = None;
    for (const std::string& part : Split(multLanguageStr, ',')) {
        const auto language = LanguageOfCode(part);
        // Drops unknown codes and repeats: "cn,xx,CN,en" leaves CN and En.
        if (!language || IsLanguageSuppose(*language)) continue;
        allMultLanguage_.push_back(*language);
        Log::Debug().W(*language);
        // Without a preferred code the first language wins, and otherwise only the one with that
        // code: for "cn,en" and a stored "en", CN is passed over and En chosen.
        if (saved.empty() ? chosen == None : saved == LanguageCode(*language)) chosen = *language;
    }
    // The preferred language is not supported, as with a stored "vn" and the list "cn,en", which
    // gives CN.
    if (chosen == None && !allMultLanguage_.empty()) chosen = allMultLanguage_.front();
    // This also stores the choice, so one that came from the device or from the fallback counts as
    // the stored language at the next start. With an empty list it changes nothing, as `None` is
    // then refused.
    ChangeLanguage(chosen);
    Log::Debug().W("CurrentLanguage:{0}", curLanguage_);
}

bool FrameworkLanguageManager::ChangeLanguage(FrameworkLanguageType frameworkLanguageType) {
    if (!IsLanguageSuppose(frameworkLanguageType)) return false;
    curLanguage_ = frameworkLanguageType;
    // Stored as the lower-case code, the form in which `Init` compares it.
    Preferences::SetString(kPreference, LanguageCode(curLanguage_));
    Preferences::Save();
    return true;
}

bool FrameworkLanguageManager::ChangeLanguage(std::string_view languageTypeStr) {
    const FrameworkLanguageType language = LanguageOfCode(languageTypeStr).value_or(None);
    return IsMultLanguage() && language != None && ChangeLanguage(language);
}

Task<bool> FrameworkLanguageManager::LoadLanguageConfig(CancellationToken token) {
    const Ref self{this};
    try {
        const char* location = Config::GlobalConfig::LanguageCfgFile;
        const auto bytes = co_await AssetPackageHelper::LoadBytesWithEntryBundleLocation(location);
        token.ThrowIfCancelled();
        if (!bytes) throw ContentError(Format("{0}: There is no such file", location));
        // The tables are complete before they replace the old ones, so a file that can't be parsed
        // leaves the earlier texts in use.
        LanguageTables tables = DeserializeLanguageConfig(ValidUtf8(AsText(*bytes)));
        self->languageTxtConfig_ = std::move(tables);
        co_return true;
    } catch (const CancelledError&) {
        throw;  // Whoever asked has gone: there is nobody to tell.
    } catch (const std::exception& error) {
        Log::Startup().Exception(error);
    }
    co_return false;
}

std::string FrameworkLanguageManager::GetLanguageTxtConfig(const std::string& langId) const {
    // The fallback is for a whole table: an id missing from the current language's table is not
    // looked up in the neutral one.
    const auto table = languageTxtConfig_.find(languageTxtConfig_.contains(curLanguage_) ? curLanguage_ : None);
    if (table == languageTxtConfig_.end()) return {};
    const auto text = table->second.find(langId);
    return text != table->second.end() ? text->second : std::string();
}

std::string FrameworkLanguageManager::GetLanguageInfo() const {
    std::vector<std::string> names;
    for (const FrameworkLanguageType language : allMultLanguage_) names.push_back(ToText(language));
    return names.empty() ? std::string() : Format("{0}|{1}", curLanguage_, Join(names, ";"));
}

std::string FrameworkLanguageManager::LanguageAbDir(std::string_view extWord) const {
    for (const auto& [language, folder] : kLanguageAbDirs) {
        if (IsMultLanguage() && language == curLanguage_) return std::string(folder).append(extWord);
    }
    return {};
}

}  // namespace Framework
