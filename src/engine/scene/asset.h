#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/bytes.h"
#include "engine/base/type_registry.h"

namespace Engine {

/// Content that scene objects share: a texture, a clip, a template. Held by `std::shared_ptr`, it lives for as long
/// as anything uses it. Main thread only.
class Asset : public Object, public std::enable_shared_from_this<Asset> {
public:
    KAVEL_FIELDS(Asset, name_)

    /// The file's name without folder and extension, unless the file gives another.
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    std::string ToString() const override { return name_; }

    /// Called once the fields of a JSON asset are read: the place to check them and to work out what follows.
    virtual void OnLoaded(ReadContext&) {}

private:
    std::string name_;
};

/// A file's bytes: ".txt", ".json", ".bytes", or any other file that is asked for as this type.
class TextAsset : public Asset {
public:
    explicit TextAsset(Bytes bytes) : bytes_(std::move(bytes)) {}

    const Bytes& GetBytes() const { return bytes_; }
    std::string_view Text() const { return AsText(bytes_); }

private:
    Bytes bytes_;
};

/// Makes assets from the files of one source, such as a folder or a package. While an asset is in use, loading it
/// again gives the same one. Main thread only.
class AssetLibrary {
public:
    /// Gives the file at a location, or none.
    using FileReader = std::function<std::optional<Bytes>(const std::string& location)>;

    explicit AssetLibrary(FileReader read) : read_(std::move(read)) {}

    /// Also loads what the asset refers to. Throws a `ContentError` that names the file when it is missing, malformed
    /// or no `type`. `Asset` itself asks for whatever the file is.
    std::shared_ptr<Asset> Load(const std::string& location, const std::type_info& type);

    template <std::derived_from<Asset> T>
    std::shared_ptr<T> Load(const std::string& location) {
        return std::dynamic_pointer_cast<T>(Load(location, typeid(T)));
    }

private:
    using Key = std::pair<std::string, const void*>;  ///< A location and its importer.

    FileReader read_;
    std::map<Key, std::weak_ptr<Asset>> loaded_;
    std::vector<Key> loading_;
};

/// Reads the file of one asset, and resolves the locations in it in the same library.
class ImportContext : public ReadContext {
public:
    ImportContext(std::string location, AssetLibrary& library) : ReadContext(std::move(location)), library_(library) {}

    AssetLibrary& Library() const { return library_; }
    std::shared_ptr<Object> LoadAsset(const std::string& location, const std::type_info& type) override;

    template <std::derived_from<Asset> T>
    std::shared_ptr<T> Load(const std::string& location) {
        return library_.Load<T>(location);
    }

private:
    AssetLibrary& library_;
};

/// Turns a file into an asset, and throws when it can't.
using Importer = std::function<std::shared_ptr<Asset>(Bytes file, ImportContext& context)>;

namespace Importers {

/// One extension may have an importer for each of several types; the first added is what the file is by itself.
void Add(std::string extension, const TypeInfo& type, Importer importer);
/// For a file that is a JSON object of the type's fields.
void AddJson(std::string extension, const TypeInfo& type);

/// Registers `T` too. Call it as `KAVEL_AT_LOAD(Importers::Add<Texture>(".png", ImportTexture))`.
template <std::derived_from<Asset> T>
void Add(std::string extension, Importer importer) {
    Add(std::move(extension), Types::Register<T>(), std::move(importer));
}

}  // namespace Importers
}  // namespace Engine

/// Registers an asset class whose files have this extension and hold its fields. A class with plain `KAVEL_REGISTER`
/// is stored in an ".asset" file that names it under "type".
#define KAVEL_JSON_ASSET(Class, extension) \
    KAVEL_AT_LOAD(::Engine::Importers::AddJson(extension, ::Engine::Types::Register<Class>()))
