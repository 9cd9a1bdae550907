#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "framework/core/singletons/u_singleton.h"
#include "framework/startup/shipped/language_tables.h"

namespace Framework {

/// The start-up texts, the languages that the build supports, and the current one. Until `Init` none is supported, and
/// the texts are the neutral ones. Main thread only.
class FrameworkLanguageManager : public USingleton<FrameworkLanguageManager> {
public:
    FrameworkLanguageType CurrentLanguage() const { return curLanguage_; }
    bool IsMultLanguage() const { return allMultLanguage_.size() > 1; }
    bool IsLanguageSuppose(FrameworkLanguageType languageType) const;

    /// Takes the supported languages from a list of codes such as "cn,en". The stored language, or else the device's,
    /// becomes current if it is among them, and otherwise the first.
    void Init(std::string_view multLanguageStr);
    /// False, and nothing changes, for a language that is not supported. The choice is stored.
    bool ChangeLanguage(FrameworkLanguageType frameworkLanguageType);
    /// By code, which only a build with several languages takes.
    bool ChangeLanguage(std::string_view languageTypeStr);

    /// False after a logged failure, which leaves the texts as they were. Cancelling `token` ends the load with a
    /// `CancelledError`: whatever it read is then neither kept nor logged.
    Engine::Task<bool> LoadLanguageConfig(Engine::CancellationToken token = {});
    /// From the current language's table, or from the neutral one if it has none. Empty for an id that is not there.
    std::string GetLanguageTxtConfig(const std::string& langId) const;

    /// "En|CN;En": the current language and the supported ones. Empty when there are none.
    std::string GetLanguageInfo() const;
    /// The current language's data folder followed by `extWord`; empty unless the build has several languages.
    std::string LanguageAbDir(std::string_view extWord) const;

private:
    LanguageTables languageTxtConfig_;
    std::vector<FrameworkLanguageType> allMultLanguage_;
    FrameworkLanguageType curLanguage_ = FrameworkLanguageType::None;
};

}  // namespace Framework
