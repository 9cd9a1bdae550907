#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/texture.h"

namespace Engine {

/// How triangles are drawn.
struct DrawState {
    std::shared_ptr<Material> material;  ///< None: `Material::Default()`.
    std::shared_ptr<Texture> texture;    ///< None: the material's "_MainTex", or else white.
    std::optional<Rect> clip;            ///< In the batch's space.

    bool operator==(const DrawState&) const = default;
};

/// Meshes joined in one space, such as a canvas's, in drawing order. Its owner keeps it from frame to frame and refills
/// it only after a change; the device uploads it only then. Changes to a material or to a texture's pixels need no
/// refill.
class Batch {
public:
    struct Draw {
        DrawState state;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    /// Keeps the memory.
    void Clear();
    /// Appends a mesh; it joins the draw before it when their states are equal. Positions, normals and tangents go
    /// through `toBatch`, scale included; colours are multiplied by `tint`; extra channels not in `channels` become 0.
    /// Throws `IndexError`, and adds nothing, when a triangle names a vertex that the mesh does not have.
    void Add(const Mesh& mesh, const DrawState& state, const Matrix4& toBatch = Matrix4(1), Color tint = Color::White(),
             int channels = VertexChannel::kAll);

    const Mesh& Geometry() const { return geometry_; }
    std::span<const Draw> Draws() const { return draws_; }
    /// Changes with the content. No two filled batches have the same.
    std::uint64_t Version() const { return version_; }

private:
    Mesh geometry_;
    std::vector<Draw> draws_;
    std::uint64_t version_ = 0;
};

}  // namespace Engine
