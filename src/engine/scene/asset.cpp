/*
 * Loads assets by location: picks an importer by file name and wanted type, reuses the asset if it
 * is still alive, and otherwise reads and imports the file. An importer that meets a reference
 * comes back into `Load` through its `ImportContext`, so loading is recursive, and `loading_` is
 * the stack of files under way. The importer table is shared by all libraries and has to be filled
 * before the files that need it are loaded.
 */
#include "engine/scene/asset.h"

#include <algorithm>
#include <deque>

#include "engine/base/immortal.h"
#include "engine/base/scope_exit.h"
#include "engine/base/text.h"

namespace Engine {
namespace {

// A chain of 32 files loads; the 33rd fails.
constexpr std::size_t kMaxReferenceDepth = 32;
constexpr std::string_view kDataAssetExtension = ".asset";

struct ImporterEntry {
    std::string extension;
    const TypeInfo* type;
    Importer import;
};

// A deque, because appending leaves the entries where they are. `Load` uses their addresses as
// part of its key.
struct ImporterTable {
    std::deque<ImporterEntry> entries;
};

// Without a slash, `npos + 1` is 0 and the whole location is the name.
std::string_view FileName(std::string_view location) { return location.substr(location.rfind('/') + 1); }

std::shared_ptr<Asset> ImportFields(const TypeInfo& type, const Json& json, ImportContext& context) {
    std::shared_ptr<Asset> asset = type.Create<Asset>();
    type.ReadFields(*asset, json, context);
    asset->OnLoaded(context);
    return asset;
}

std::shared_ptr<Asset> ImportDataAsset(Bytes file, ImportContext& context) {
    const Json json = Json::Parse(AsText(file));
    const std::string& name = json.At("type").AsString();
    const TypeInfo* type = Types::Find(name, typeid(Asset));
    if (type == nullptr) context.Fail(Format("There is no asset type '{0}'", name));
    return ImportFields(*type, json, context);
}

std::shared_ptr<Asset> ImportText(Bytes file, ImportContext&) { return std::make_shared<TextAsset>(std::move(file)); }

// An importer whose type fits the request wins. Failing that, the first one added for the
// extension is used although its type is wrong, so that `Load` can say what the file really is.
// The extension ".asset" counts only when no entry matches, and the rest is text.
const ImporterEntry& ImporterFor(const std::string& location, const std::type_info& type) {
    static const ImporterEntry text{{}, nullptr, ImportText};
    static const ImporterEntry data{{}, nullptr, ImportDataAsset};
    if (type == typeid(TextAsset)) return text;
    const std::string name = ToLower(FileName(location));
    const ImporterEntry* other = nullptr;
    for (const ImporterEntry& entry : Immortal<ImporterTable>().entries) {
        if (!name.ends_with(entry.extension)) continue;
        if (entry.type->IsA(type)) return entry;
        if (other == nullptr) other = &entry;
    }
    return other != nullptr ? *other : name.ends_with(kDataAssetExtension) ? data : text;
}

KAVEL_REGISTER(TextAsset)

}  // namespace

std::shared_ptr<Asset> AssetLibrary::Load(const std::string& location, const std::type_info& type) {
    ImportContext context(location, *this);
    const ImporterEntry& importer = ImporterFor(location, type);
    const Key key(location, &importer);

    const auto known = loaded_.find(key);
    std::shared_ptr<Asset> asset = known != loaded_.end() ? known->second.lock() : nullptr;
    if (!asset) {
        // An asset enters `loaded_` only when it is complete, so a file that leads back to itself
        // gets here and would recurse without end.
        if (std::ranges::count(loading_, key) != 0) context.Fail("The file refers to itself");
        if (loading_.size() == kMaxReferenceDepth) context.Fail("The chain of references is too long");
        loading_.push_back(key);
        // Also pops when the import throws; otherwise the next try would look like a cycle.
        const ScopeExit done([this] { loading_.pop_back(); });
        context.Within({}, [&] {
            std::optional<Bytes> file = read_(location);
            if (!file) context.Fail("There is no such file");
            asset = importer.import(std::move(*file), context);
        });
        const std::string_view name = FileName(location);
        // Cuts at the last dot: "ui/menu.main.json" is named "menu.main".
        if (asset->Name().empty()) asset->SetName(std::string(name.substr(0, name.rfind('.'))));
        loaded_[key] = asset;
    }

    const Asset& loaded = *asset;
    const TypeInfo& actual = Types::Of(typeid(loaded));
    // Checked for a reused asset too. The `Load` template counts on it, as its cast would give
    // null for another type.
    if (!actual.IsA(type)) context.Fail(Format("A {0} is no {1}", actual.name, TypeName(type)));
    return asset;
}

std::shared_ptr<Object> ImportContext::LoadAsset(const std::string& location, const std::type_info& type) {
    return library_.Load(location, type);
}

void Importers::Add(std::string extension, const TypeInfo& type, Importer importer) {
    // The table keeps the address of `type`, which must therefore stay valid. Extensions are
    // stored in lower case to match the lowered file name.
    Immortal<ImporterTable>().entries.push_back({ToLower(extension), &type, std::move(importer)});
}

void Importers::AddJson(std::string extension, const TypeInfo& type) {
    Add(std::move(extension), type,
        [&type](Bytes file, ImportContext& context) { return ImportFields(type, Json::Parse(AsText(file)), context); });
}

}  // namespace Engine
