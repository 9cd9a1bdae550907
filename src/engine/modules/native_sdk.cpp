#include "engine/modules/native_sdk.h"

#include "engine/base/immortal.h"

namespace Engine {
namespace {

struct Host {
    NativeSdk::ClassFinder finder;
};

}  // namespace

void NativeSdk::SetClassFinder(ClassFinder finder) { Immortal<Host>().finder = std::move(finder); }

std::unique_ptr<SdkClass> NativeSdk::FindClass(const std::string& name) {
    const auto& finder = Immortal<Host>().finder;
    return finder ? finder(name) : nullptr;
}

}  // namespace Engine
