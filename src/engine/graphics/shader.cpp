/*
 * Splits the text of a shader file into a JSON header and up to two code sections, and makes a
 * `Shader` of them. The built-in shaders are put together as such text and go through the same
 * `Parse`, so they keep the same rules as files.
 */
#include "engine/graphics/shader.h"

#include <algorithm>

#include "engine/base/field_io.h"
#include "engine/base/immortal.h"

namespace Engine {
namespace {

// The marks begin with a line break, so they count only at the start of a line.
constexpr std::string_view kVertexMark = "\n#vertex";
constexpr std::string_view kFragmentMark = "\n#fragment";

struct Header {
    std::string name;
    BlendMode blend = BlendMode::Alpha;
    PropertyBlock properties;

    KAVEL_FIELDS(Header, name, blend, properties)
};

/// From the mark to the next one, after a directive that makes the compiler's messages name the file's own lines.
std::string Section(std::string_view text, std::string_view mark, std::string_view otherMark) {
    const std::size_t found = text.find(mark);
    if (found == text.npos) return {};
    const std::size_t start = found + mark.size();
    const auto line = std::ranges::count(text.substr(0, start), '\n') + 1;
    return Format("#line {0}\n{1}\n", line, text.substr(start, text.find(otherMark, start) - start));
}

std::shared_ptr<Shader> MakeBuiltIn(std::string_view name, BlendMode blend) {
    ReadContext context{std::string(name)};
    const Json header =
        Json::Object{{"name", name}, {"blend", EnumName(blend)}, {"properties", Json::Object{{"_Color", "#FFFFFF"}}}};
    return Shader::Parse(
        header.Dump() + "\n#fragment\nvec4 shade() { return texture(_MainTex, uv0.xy) * color * _Color; }", context);
}

struct BuiltInShaders {
    std::shared_ptr<Shader> all[2] = {MakeBuiltIn("Default", BlendMode::Alpha),
                                      MakeBuiltIn("Additive", BlendMode::Additive)};
};

}  // namespace

std::shared_ptr<Shader> Shader::Parse(std::string_view text, ReadContext& context) {
    Header header;
    // Set before the header is read, so that a header which doesn't list it has it all the same.
    header.properties.SetTexture("_MainTex", nullptr);
    // `npos` is the largest value, so a missing mark loses to one that is found. With neither, the
    // whole text is the header.
    const std::size_t headerSize = std::min(text.find(kVertexMark), text.find(kFragmentMark));
    context.Within({}, [&] { ReadFields(header, Json::Parse(text.substr(0, headerSize)), context); });

    auto shader = std::make_shared<Shader>();
    shader->SetName(std::move(header.name));
    shader->blend_ = header.blend;
    shader->properties_ = std::move(header.properties);
    shader->vertexCode_ = Section(text, kVertexMark, kFragmentMark);
    shader->fragmentCode_ = Section(text, kFragmentMark, kVertexMark);
    // A section that is found holds at least its #line directive, so this is about a missing mark,
    // not about empty code.
    if (shader->fragmentCode_.empty()) context.Fail("There is no #fragment section");
    return shader;
}

std::shared_ptr<Shader> Shader::BuiltIn(std::string_view name) {
    for (const auto& shader : Immortal<BuiltInShaders>().all) {
        if (shader->Name() == name) return shader;
    }
    return nullptr;
}

}  // namespace Engine
