#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/content/asset_bundle.h"

/// The start-up files that ship with the application. Main thread only.
namespace Framework::AssetPackageHelper {

/// Null until the first read below has loaded it; then it stays for the process.
const std::shared_ptr<Engine::AssetBundle>& EntryAssetBundle();

/// A loose file of the shipped data, or else the entry bundle's file of that name; none when there is neither.
/// In a build with several languages both lie in the current language's folder.
Engine::Task<std::optional<Engine::Bytes>> LoadBytesWithEntryBundleLocation(std::string location);

}  // namespace Framework::AssetPackageHelper
