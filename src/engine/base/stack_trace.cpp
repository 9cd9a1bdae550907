#include "engine/base/stack_trace.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <unordered_map>

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/core.h>

#include "engine/base/immortal.h"

namespace Engine {
namespace {

std::string Demangle(const char* symbol) {
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : symbol;
}

/// A function's name without its parameters; for a function that is not exported, its place for addr2line.
std::string Describe(void* address) {
    Dl_info info{};
    if (dladdr(address, &info) == 0) return fmt::format("{}", address);
    if (info.dli_sname != nullptr) {
        const std::string name = Demangle(info.dli_sname);
        return name.substr(0, name.find('('));
    }
    const std::string_view file = info.dli_fname;
    return fmt::format("{}+{:#x}", file.substr(file.rfind('/') + 1),
                       reinterpret_cast<std::uintptr_t>(address) - reinterpret_cast<std::uintptr_t>(info.dli_fbase));
}

/// A look-up walks a library's whole symbol table, and the same places fail again and again.
struct KnownPlaces {
    std::mutex mutex;
    std::unordered_map<void*, std::string> names;
};

}  // namespace

[[gnu::noinline]] StackTrace StackTrace::Capture() {
    StackTrace trace;
    trace.count_ = backtrace(trace.frames_.data(), static_cast<int>(trace.frames_.size()));
    return trace;
}

std::string StackTrace::ToString() const {
    auto& known = Immortal<KnownPlaces>();
    const std::scoped_lock lock(known.mutex);
    std::string text;
    for (int i = 1; i < count_; ++i) {  // The first frame is Capture itself.
        std::string& name = known.names[frames_[i]];
        if (name.empty()) name = Describe(frames_[i]);
        if (!text.empty()) text += '\n';
        text.append("  at ").append(name);
    }
    return text;
}

std::string FullTypeName(const std::type_info& type) { return Demangle(type.name()); }

std::string TypeName(const std::type_info& type) {
    std::string name = FullTypeName(type);
    name = name.substr(0, name.find('<'));
    return name.substr(name.rfind(':') + 1);
}

}  // namespace Engine
