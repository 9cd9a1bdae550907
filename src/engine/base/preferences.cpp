/*
 * Holds the preferences as one JSON object in memory. The first access reads the file, getters and
 * setters then work on that object, and changes reach the disk only through Save.
 */
#include "engine/base/preferences.h"

#include "engine/base/application.h"
#include "engine/base/console.h"
#include "engine/base/errors.h"
#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/base/json.h"

namespace Engine::Preferences {
namespace {

std::string FilePath() { return JoinPath(Application::Host().persistentDataPath, "preferences.json"); }

Json Load() {
    try {
        // Members throws when the root is not an object, so such a value is never returned from
        // here.
        if (FileExists(FilePath())) return Json::Parse(ReadTextFile(FilePath())).Members();
    } catch (const Error& error) {
        Console::Warning(Format("The stored preferences are ignored: {0}", error.what()));
    }
    return Json::Object();
}

Json& Values() {
    // Loaded once; later edits to the file by others are not seen, and the next Save overwrites
    // them.
    static Json values = Load();
    return values;
}

}  // namespace

std::string GetString(std::string_view key, std::string_view fallback) {
    const Json* value = Values().Find(key);
    return value != nullptr && value->IsString() ? value->AsString() : std::string(fallback);
}

void SetString(std::string_view key, std::string_view value) { Values().Set(key, value); }

void Save() {
    try {
        WriteFile(FilePath(), Values().Dump(2));
    } catch (const IoError& error) {
        Console::Error(Format("The preferences are not saved: {0}", error.what()));
    }
}

}  // namespace Engine::Preferences
