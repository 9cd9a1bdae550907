#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/graphics/property_block.h"

namespace Engine {

enum class BlendMode { Alpha, Premultiplied, Additive, Multiply, Opaque };
KAVEL_ENUM(BlendMode, Alpha, Premultiplied, Additive, Multiply, Opaque)

/// A way to colour triangles: the properties it takes, how it blends, and the code that the device compiles.
/// Content: a .shader file, see docs/graphics.md.
class Shader : public Asset {
public:
    KAVEL_FIELDS(Shader)

    /// Reads the text of a shader file.
    static std::shared_ptr<Shader> Parse(std::string_view text, ReadContext& context);
    /// "Default" (texture times vertex colour times "_Color": sprites, images and text) or "Additive" (the same, added
    /// to what lies below). None for another name.
    static std::shared_ptr<Shader> BuiltIn(std::string_view name);

    BlendMode Blend() const { return blend_; }
    /// Every property with its default; "_MainTex" is always one of them.
    const PropertyBlock& Properties() const { return properties_; }
    /// Empty when the vertices stay as they are.
    const std::string& VertexCode() const { return vertexCode_; }
    const std::string& FragmentCode() const { return fragmentCode_; }

private:
    BlendMode blend_ = BlendMode::Alpha;
    PropertyBlock properties_;
    std::string vertexCode_;
    std::string fragmentCode_;
};

}  // namespace Engine
