#include "engine/modules/metadata.h"

#include <algorithm>
#include <set>

#include "engine/base/immortal.h"
#include "engine/base/json.h"
#include "engine/modules/abi.h"
#include "engine/modules/loader.h"

namespace Engine {
namespace {

struct Accepted {
    std::set<std::string> fileNames;
};

}  // namespace

std::string Modules::MetadataRecord(std::string_view fileName) {
    return Json(Json::Object{{"module", fileName}, {"abi", KAVEL_CORE_ABI}}).Dump();
}

LoadImageErrorCode Modules::LoadMetadata(ByteView record, MetadataMode mode) {
    using enum LoadImageErrorCode;
    if (mode != MetadataMode::Consistent) return NOT_IMPLEMENT;
    std::string fileName;
    try {
        const Json json = Json::Parse(AsText(record));
        if (json.At("abi").AsString() != KAVEL_CORE_ABI) return BAD_IMAGE;
        fileName = json.At("module").AsString();
    } catch (const Error&) {
        return BAD_IMAGE;
    }
    if (std::ranges::count(kBuiltIn, fileName) == 0) {
        const bool loaded =
            std::ranges::any_of(Loaded(), [&](const Module* m) { return m->name + ".dll" == fileName; });
        return loaded ? HOMOLOGOUS_ONLY_SUPPORT_AOT_ASSEMBLY : AOT_ASSEMBLY_NOT_FIND;
    }
    return Immortal<Accepted>().fileNames.insert(fileName).second ? OK : HOMOLOGOUS_ASSEMBLY_HAS_LOADED;
}

}  // namespace Engine
