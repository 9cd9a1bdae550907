#pragma once

#include <memory>

#include "engine/graphics/property_block.h"
#include "engine/graphics/shader.h"

namespace Engine {

/// A shader with values for its properties, which start as the shader's defaults. A change shows at once on everything
/// that shares the material. Content: a .mat file, see docs/graphics.md.
class Material : public Asset, public PropertyBlock {
public:
    KAVEL_FIELDS(Material)

    /// None: the built-in shader "Default".
    explicit Material(std::shared_ptr<Shader> shader = nullptr);

    /// What sprites, images and texts are drawn with unless they have another.
    static const std::shared_ptr<Material>& Default();

    /// Never none.
    const std::shared_ptr<Shader>& GetShader() const { return shader_; }
    /// Whether the shader takes the property. Others can be set and read, and have no effect.
    bool HasProperty(PropertyId id) const { return shader_->Properties().Find(id) != nullptr; }
    /// A material that starts the same and changes on its own.
    std::shared_ptr<Material> Copy() const;

private:
    std::shared_ptr<Shader> shader_;
};

}  // namespace Engine
