// How the files of textures, sprites, shaders and materials become assets.

#include "engine/graphics/material.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/sprite.h"

namespace Engine {
namespace {

// Read in full before the texture is made, because a `RenderTexture` takes its depth and colour
// format only in its constructor.
struct RenderTextureFile {
    int width = 0;
    int height = 0;
    int depthBits = 0;
    RenderTextureFormat colorFormat = RenderTextureFormat::Argb32;

    KAVEL_FIELDS(RenderTextureFile, width, height, depthBits, colorFormat)
};

// The kinds of the properties come from the form of their JSON values, before the shader is known;
// the importer compares them with the shader's afterwards.
struct MaterialFile {
    std::string shader = "Default";
    PropertyBlock properties;

    KAVEL_FIELDS(MaterialFile, shader, properties)
};

template <class File>
File ReadJson(const Bytes& bytes, ImportContext& context) {
    File file;
    ReadFields(file, Json::Parse(AsText(bytes)), context);
    return file;
}

std::shared_ptr<Asset> ImportTexture(Bytes bytes, ImportContext&) { return Texture::Decode(bytes); }

// The bytes go unused: the sprite asks the context for the same file as a `Texture`. That leads to
// the other importer of the extension and not back to this one.
std::shared_ptr<Asset> ImportImageAsSprite(Bytes, ImportContext& context) {
    return std::make_shared<Sprite>(context.Load<Texture>(context.File()));
}

std::shared_ptr<Asset> ImportRenderTexture(Bytes bytes, ImportContext& context) {
    const auto file = ReadJson<RenderTextureFile>(bytes, context);
    return std::make_shared<RenderTexture>(file.width, file.height, file.depthBits, file.colorFormat);
}

std::shared_ptr<Asset> ImportShader(Bytes bytes, ImportContext& context) {
    return Shader::Parse(AsText(bytes), context);
}

std::shared_ptr<Asset> ImportMaterial(Bytes bytes, ImportContext& context) {
    const auto file = ReadJson<MaterialFile>(bytes, context);
    // Built-in names go first, so a file whose location equals one of them is not reached.
    // Anything else is loaded as a shader asset, under the key "shader".
    std::shared_ptr<Shader> shader = Shader::BuiltIn(file.shader);
    if (!shader) context.Within("shader", [&] { shader = context.Load<Shader>(file.shader); });

    // The material starts with the shader's defaults, so the file needs to list only the
    // properties that differ.
    auto material = std::make_shared<Material>(shader);
    for (const auto& [id, value] : file.properties.Entries()) {
        // Equal indices mean the same alternative of the variant: a number is 0, a colour or
        // vector 1, a matrix 2, a texture 3. A plain number for a colour property is thus refused,
        // as 0 is not 1, while an integer passes for a float.
        const PropertyBlock::Value* declared = shader->Properties().Find(id);
        if (declared == nullptr || declared->index() != value.index()) {
            context.Fail(Format("The shader '{0}' has no property '{1}' of that kind", shader->Name(), id.Name()));
        }
        material->Set(id, value);
    }
    return material;
}

void AddImporters() {
    // An image file is registered twice, once for each asset type that can be made from it.
    for (const char* extension : {".png", ".jpg"}) {
        Importers::Add<Texture>(extension, ImportTexture);
        Importers::Add<Sprite>(extension, ImportImageAsSprite);
    }
    Importers::AddJson(".sprite", Types::Of(typeid(Sprite)));
    Importers::Add<RenderTexture>(".renderTexture", ImportRenderTexture);
    Importers::Add<Shader>(".shader", ImportShader);
    Importers::Add<Material>(".mat", ImportMaterial);
}

KAVEL_AT_LOAD(AddImporters())

}  // namespace
}  // namespace Engine
