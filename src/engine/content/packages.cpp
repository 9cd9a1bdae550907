/*
 * Keeps the application's packages and their logger in one process-wide `System`. `Initialize`
 * stores the logger, whose presence marks the system as ready, `Create` hands it to each new
 * package, and `Destroy` resets the whole state before it closes the packages. Apart from that,
 * `SimulateBuild` writes a manifest and a version file for the loose files of the data folder,
 * without packing them.
 */
#include "engine/content/packages.h"

#include <filesystem>

#include "engine/base/application.h"
#include "engine/base/digest.h"
#include "engine/base/files.h"
#include "engine/base/immortal.h"
#include "engine/content/format/manifest.h"
#include "engine/content/store/scheduler.h"

namespace Engine::Packages {
namespace {

namespace fs = std::filesystem;

struct System {
    PackageLogger* logger = nullptr;
    std::vector<std::shared_ptr<Package>> packages;
    std::shared_ptr<Package> defaultPackage;
};

}  // namespace

bool IsInitialized() { return Immortal<System>().logger != nullptr; }

void Initialize(PackageLogger& logger) {
    if (IsInitialized()) throw InvalidOperationError("The package system is initialised already");
    Immortal<System>().logger = &logger;
}

void Destroy() {
    // The state is emptied first, so code that runs during a `Close` finds the system
    // uninitialised and can't change the vector being walked. `ended` holds the packages until the
    // loop is over.
    for (const System ended = std::exchange(Immortal<System>(), {}); const auto& package : ended.packages)
        package->Close();
}

void SetTimeSlice(int milliseconds) { LoadScheduler::Instance().SetTimeSlice(milliseconds); }

std::shared_ptr<Package> Create(const std::string& name) {
    if (!IsInitialized()) throw InvalidOperationError("The package system is not initialised");
    if (!IsPlainName(name)) throw ArgumentError(Format("'{0}' is no valid package name", name), "name");
    if (Find(name)) throw ArgumentError(Format("The package '{0}' exists already", name), "name");
    System& system = Immortal<System>();
    return system.packages.emplace_back(std::make_shared<Package>(name, *system.logger));
}

std::shared_ptr<Package> Find(std::string_view name) {
    for (const auto& package : Immortal<System>().packages) {
        if (package->Name() == name) return package;
    }
    return nullptr;
}

std::vector<std::shared_ptr<Package>> All() { return Immortal<System>().packages; }

// Null clears the default. The package need not be one of those in the list.
void SetDefault(std::shared_ptr<Package> package) { Immortal<System>().defaultPackage = std::move(package); }

std::shared_ptr<Package> Default() {
    if (const auto& package = Immortal<System>().defaultPackage) return package;
    throw InvalidOperationError("There is no default package");
}

std::string ProjectFolder() { return fs::path(Application::Host().dataPath).parent_path(); }

std::string SimulateBuild(const std::string& name) {
    Manifest manifest{.package = name, .version = "Simulate"};
    const fs::path project = ProjectFolder();
    std::map<fs::path, std::size_t> bundleOfFolder;
    std::error_code noFiles;
    // With the error code, a data folder that can't be opened gives an empty list in place of an
    // exception.
    for (const auto& entry : fs::recursive_directory_iterator(Application::Host().dataPath, noFiles)) {
        if (!entry.is_regular_file()) continue;
        const fs::path location = entry.path().lexically_relative(project);
        // Each folder becomes one bundle. If Data/a/x, Data/b/y and Data/a/z come in that order, a
        // gets index 0 and b index 1, and z finds 0 again, as `emplace` keeps an existing entry.
        const auto [folder, isNew] = bundleOfFolder.emplace(location.parent_path(), manifest.bundles.size());
        // The digest is of the folder's path, not of file contents, so editing a file leaves it
        // unchanged.
        if (isNew) manifest.bundles.push_back({Digest::Of(Digest::Kind::Sha256, AsBytes(folder->first.native()))});
        manifest.assets[location] = {folder->second};
    }
    const fs::path root = project / "Bundles/StandaloneWindows64" / name / manifest.version;
    WriteFile(root / ManifestFileName(name, manifest.version), manifest.Dump());
    WriteFile(root / VersionFileName(name), manifest.version);
    return root;
}

}  // namespace Engine::Packages
