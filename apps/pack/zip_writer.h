#pragma once

#include <map>
#include <string>

#include "engine/base/bytes.h"

namespace Publishing {

/// A ZIP file whose bytes depend on nothing but the names and contents of its files.
Engine::Bytes MakeZip(const std::map<std::string, Engine::Bytes>& files);

}  // namespace Publishing
