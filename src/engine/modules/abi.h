#pragma once

/// Names the binary interface between the core and its modules. Raise it with every release of the application that
/// changes a header which modules include: a module built for another is refused.
#define KAVEL_CORE_ABI "1"

/// Comes before the ABI in a module's bytes, so that the loader can read it without running any of the module.
#define KAVEL_ABI_MARK "kavel-module-abi="

namespace Engine {

class ModuleBuilder;

/// What a module's one exported C function, `KavelModule`, gives.
struct ModuleEntry {
    const char* markedAbi;
    const char* name;
    void (*declare)(ModuleBuilder&);
};

}  // namespace Engine
