/*
 * Loads the tables from one JSON file into a single database that is handed out by reference.
 * Until Load has finished, that database is empty.
 */
#include "tables/tables.h"

#include "engine/modules/declare.h"
#include "framework/startup/boot/asset_package_helper.h"

using namespace Engine;

namespace {

Tables::Database database;

}  // namespace

Task<> Tables::Load() {
    const std::string location = Format("{0}/sample.json", Config::GlobalConfig::ConfigTablePath);
    const AssetHandle handle = Framework::AssetPackageHelper::DBPackage()->LoadAssetAsync<TextAsset>(location);
    co_await handle.Completion();
    if (!handle.Succeeded()) throw ContentError(handle.LastError());
    // An exception before the assignment leaves the earlier tables in place.
    database = ReadRecord<Database>(Json::Parse(handle.Asset<TextAsset>()->Text()), location);
}

const Tables::Database& Tables::Get() { return database; }

KAVEL_MODULE("Database", module) { module.Type("Tables").Method("Load", &Tables::Load); }
