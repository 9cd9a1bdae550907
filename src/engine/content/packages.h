#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/package.h"
#include "engine/content/package_logger.h"

/// The package system: the named packages of the application. Main thread only.
namespace Engine::Packages {

/// The folder of the package files, both in the shipped data and, for the cache, in the persistent data.
inline constexpr std::string_view kDefaultFolderName = "packages";

bool IsInitialized();
/// The logger must outlive every package. Throws `InvalidOperationError` when the system is initialised already.
void Initialize(PackageLogger& logger);
/// Forgets every package, ends their handles and gives up their downloads. `Initialize` may follow.
void Destroy();

/// How long loads may work in one frame. A single asset is never cut in two, so it can take longer.
void SetTimeSlice(int milliseconds);

/// Throws when the system is not initialised, or the name is taken or no plain name.
std::shared_ptr<Package> Create(const std::string& name);
/// Null when there is none.
std::shared_ptr<Package> Find(std::string_view name);
/// In the order they were made.
std::vector<std::shared_ptr<Package>> All();

void SetDefault(std::shared_ptr<Package> package);
/// Throws `InvalidOperationError` when there is none.
std::shared_ptr<Package> Default();

/// The parent of the application's data path. A simulated package's locations are paths below it.
std::string ProjectFolder();
/// Lists every file below the application's data path as the package's version "Simulate", and gives the folder of the
/// list: Bundles/StandaloneWindows64/<name>/Simulate in the project folder.
std::string SimulateBuild(const std::string& name);

}  // namespace Engine::Packages
