#include "publishing.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include <fcntl.h>
#include <unistd.h>

#include "engine/base/digest.h"
#include "engine/base/errors.h"
#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/base/json.h"
#include "engine/base/scope_exit.h"
#include "engine/modules/metadata.h"
#include "engine/modules/signature.h"
#include "zip_writer.h"

namespace Publishing {
namespace {

using namespace Engine;
namespace fs = std::filesystem;

using Locations = std::set<std::string>;
using References = std::map<std::string, Locations>;

Locations ListFiles(const std::string& content) {
    Locations locations;
    for (fs::recursive_directory_iterator it(content, fs::directory_options::follow_directory_symlink), end; it != end;
         ++it) {
        if (it->path().filename().native().starts_with('.')) {
            it.disable_recursion_pending();
        } else if (!it->is_directory()) {
            const std::string location = it->path().lexically_relative(content);
            if (!IsSafeLocation(location)) throw ContentError(Format("'{0}' is no valid location", location));
            locations.insert(location);
        }
    }
    return locations;
}

void CollectLocations(const Json& json, const Locations& known, Locations& found) {
    if (json.IsString()) {
        if (known.contains(json.AsString())) found.insert(json.AsString());
    } else if (json.IsArray()) {
        for (const Json& item : json.Items()) CollectLocations(item, known, found);
    } else if (json.IsObject()) {
        for (const auto& [key, value] : json.Members()) CollectLocations(value, known, found);
    }
}

/// A JSON file refers to each file of the package whose location is one of its string values.
Locations ReferencesIn(ByteView file, const Locations& known) {
    Locations found;
    try {
        CollectLocations(Json::Parse(AsText(file)), known, found);
    } catch (const FormatError&) {  // Images, sounds and the like refer to nothing.
    }
    return found;
}

std::vector<std::size_t> NeededBundles(const std::string& location, const References& references,
                                       const Manifest& manifest) {
    std::set<std::size_t> bundles;
    Locations seen{location};
    for (std::vector<std::string> open{location}; !open.empty();) {
        const Locations& direct = references.at(open.back());
        open.pop_back();
        for (const std::string& other : direct) {
            bundles.insert(manifest.assets.at(other).bundle);
            if (seen.insert(other).second) open.push_back(other);
        }
    }
    bundles.erase(manifest.assets.at(location).bundle);
    return {bundles.begin(), bundles.end()};
}

}  // namespace

Manifest BuildPackage(const std::string& package, const std::string& version, const std::string& content,
                      const std::string& out) {
    const std::string manifestFile = JoinPath(out, ManifestFileName(package, version));
    const Locations locations = ListFiles(content);
    std::map<fs::path, Locations> folders;
    for (const std::string& location : locations) folders[fs::path(location).parent_path()].insert(location);

    Manifest manifest{package, version};
    References references;
    for (const auto& [folder, members] : folders) {
        std::map<std::string, Bytes> files;
        for (const std::string& location : members) {
            files[location] = ReadFile(JoinPath(content, location));
            references[location] = ReferencesIn(files[location], locations);
            manifest.assets[location] = {manifest.bundles.size()};
        }
        const Bytes zip = MakeZip(files);
        if (zip.size() > Manifest::kMaxBundleSize) throw ContentError(Format("'{0}' is too large", folder.native()));
        manifest.bundles.push_back({Digest::Of(Digest::Kind::Sha256, zip), zip.size()});
        WriteFile(JoinPath(out, manifest.bundles.back().FileName()), zip);
    }
    for (auto& [location, entry] : manifest.assets) entry.needs = NeededBundles(location, references, manifest);

    WriteFile(manifestFile, manifest.Dump());
    WriteFile(JoinPath(out, VersionFileName(package)), version);
    return manifest;
}

void BuildEntryBundle(const std::string& content, const std::string& file) {
    std::map<std::string, Bytes> files;
    for (const std::string& location : ListFiles(content)) files[location] = ReadFile(JoinPath(content, location));
    for (const std::string_view name : Modules::kBuiltIn)
        files[std::string(name)] = ToBytes(Modules::MetadataRecord(name));
    WriteFile(file, MakeZip(files));
}

void MakeKeys(const std::string& privateKeyFile, const std::string& publicKeyFile) {
    const PublisherKeys keys = PublisherKeys::Generate();
    PendingFile publicKey(publicKeyFile);
    publicKey.Write(AsBytes(keys.publicKey));

    fs::create_directories(fs::absolute(privateKeyFile).parent_path());
    const int descriptor = open(privateKeyFile.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (descriptor < 0) ThrowFileError("create", privateKeyFile);
    const ScopeExit closing([&] { close(descriptor); });
    if (write(descriptor, keys.privateKey.data(), keys.privateKey.size()) != std::ssize(keys.privateKey)) {
        ThrowFileError("write", privateKeyFile);
    }
    publicKey.Commit();
}

void SignModuleFile(const std::string& library, const std::string& privateKeyFile, const std::string& file) {
    WriteFile(file, SignModule(fs::path(file).stem().native(), ReadFile(library), ReadTextFile(privateKeyFile)));
}

}  // namespace Publishing
