#include "engine/modules/loader.h"

#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>

#include "engine/base/digest.h"
#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/base/immortal.h"
#include "engine/modules/declare.h"

namespace Engine {
namespace {

struct Registry {
    std::vector<std::unique_ptr<Module>> modules;
};

[[noreturn]] void Refuse(const SignedModule& code, std::string_view reason) {
    throw ModuleLoadError(Format("The module '{0}' can't be loaded: {1}", code.Name(), reason));
}

/// Done on the bytes: the static initialisers of a module for another core could crash before it could be asked.
void CheckAbi(const SignedModule& code) {
    constexpr std::string_view kMark = KAVEL_ABI_MARK;
    const std::string_view bytes = AsText(code.Code());
    const std::size_t mark = bytes.find(kMark);
    if (mark == bytes.npos) Refuse(code, "it is no Kavel module");
    std::string_view abi = bytes.substr(mark + kMark.size(), 32);
    abi = abi.substr(0, abi.find('\0'));
    if (abi != KAVEL_CORE_ABI)
        Refuse(code, Format("it was built for ABI {0}, and this core has {1}", abi, KAVEL_CORE_ABI));
}

void* OpenFromMemory(const SignedModule& code) {
    const int descriptor = memfd_create(code.Name().c_str(), MFD_CLOEXEC);
    if (descriptor < 0) ThrowFileError("make room for", code.Name());
    const auto fail = [&](const std::string& reason) {
        close(descriptor);
        Refuse(code, reason);
    };
    for (ByteView rest = code.Code(); !rest.empty();) {
        const ssize_t count = write(descriptor, rest.data(), rest.size());
        if (count < 0) fail("there is no memory for it");
        rest = rest.subspan(count);
    }
    // The descriptor stays open for good. Were its number used again, dlopen would know the path and return this
    // module.
    void* library = dlopen(Format("/proc/self/fd/{0}", descriptor).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) fail(dlerror());
    return library;
}

/// Each build of a module has its own copy of a class's type information, which tells whose code made an object.
/// Failing that, the newest class of that name serves.
const ModuleType* FindDeclared(const std::type_info& wanted) {
    const ModuleType* newest = nullptr;
    for (const auto& module : Immortal<Registry>().modules) {
        for (const ModuleType& type : module->types) {
            if (type.instanceType == &wanted) return &type;
            if (type.instanceType != nullptr && *type.instanceType == wanted) newest = &type;
        }
    }
    return newest;
}

}  // namespace

const Module& Modules::Load(const SignedModule& code) {
    CheckAbi(code);
    const auto describe = reinterpret_cast<const ModuleEntry* (*)()>(dlsym(OpenFromMemory(code), "KavelModule"));
    if (describe == nullptr) Refuse(code, "it does not export KavelModule");
    const ModuleEntry& entry = *describe();

    auto module = std::make_unique<Module>();
    module->name = entry.name;
    module->fullName = Format("{0}, Abi={1}, Build={2}", entry.name, KAVEL_CORE_ABI,
                              Digest::Of(Digest::Kind::Sha256, code.Code()).substr(0, 12));
    ModuleBuilder builder(*module);
    entry.declare(builder);
    return *Immortal<Registry>().modules.emplace_back(std::move(module));
}

std::vector<const Module*> Modules::Loaded() {
    std::vector<const Module*> loaded;
    for (const auto& module : Immortal<Registry>().modules) loaded.push_back(module.get());
    return loaded;
}

const ModuleType* Modules::TypeOf(const Value& object) {
    const ModuleType* type = FindDeclared(object.Type());
    return type != nullptr ? type : FindDeclared(object.GivenType());
}

}  // namespace Engine
