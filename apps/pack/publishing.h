#pragma once

#include <string>
#include <vector>

#include "engine/content/format/manifest.h"

/// What kavel-pack does. The same input gives the same bytes; failures are thrown. To use it, link kavel_publishing.
namespace Publishing {

/// Packs the files below `content`, whose relative paths are their locations, into `out`: a bundle for each folder, the
/// manifest, and last the version file. Names that begin with a dot are skipped. What is in `out` already stays.
Engine::Manifest BuildPackage(const std::string& package, const std::string& version, const std::string& content,
                              const std::string& out);

/// Packs the files below `content` and the metadata records of this build into the plain bundle `file`.
void BuildEntryBundle(const std::string& content, const std::string& file);

/// Makes a key pair. The private key's file is readable by its owner alone, and is never overwritten.
void MakeKeys(const std::string& privateKeyFile, const std::string& publicKeyFile);

/// Writes the signed module to `file`, whose name without the extension is the name that it is signed for.
void SignModuleFile(const std::string& library, const std::string& privateKeyFile, const std::string& file);

}  // namespace Publishing
