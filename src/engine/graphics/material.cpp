/*
 * Gives a material its own copy of the shader's property values, so changing them leaves the
 * shader's defaults alone.
 */
#include "engine/graphics/material.h"

#include "engine/base/immortal.h"

namespace Engine {
namespace {

struct DefaultMaterial {
    DefaultMaterial() { material->SetName("Default"); }
    std::shared_ptr<Material> material = std::make_shared<Material>();
};

}  // namespace

Material::Material(std::shared_ptr<Shader> shader) : shader_(shader ? std::move(shader) : Shader::BuiltIn("Default")) {
    PropertyBlock::operator=(shader_->Properties());
}

const std::shared_ptr<Material>& Material::Default() { return Immortal<DefaultMaterial>().material; }

std::shared_ptr<Material> Material::Copy() const {
    auto copy = std::make_shared<Material>(shader_);
    copy->SetName(Name());
    // Replaces the defaults that the constructor filled in with the current values. Textures are
    // held by shared pointer, so both materials name the same ones.
    copy->PropertyBlock::operator=(*this);
    return copy;
}

}  // namespace Engine
