#pragma once

#include <vector>

#include "engine/base/errors.h"
#include "engine/modules/module.h"
#include "engine/modules/signature.h"

namespace Engine {

/// Code that is no module, was built for another core, or needs a module that is not loaded.
class ModuleLoadError : public Error {
public:
    using Error::Error;
};

/// Main thread only.
namespace Modules {

/// Loads the module beside those loaded before, earlier builds of itself included, with statics of its own. The
/// modules that it links must have been loaded first. Throws `ModuleLoadError`.
const Module& Load(const SignedModule& code);

/// Every module of the process, oldest first.
std::vector<const Module*> Loaded();

/// The declared type of an object; null when no module declares its class.
const ModuleType* TypeOf(const Value& object);

}  // namespace Modules
}  // namespace Engine
