#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/math.h"

namespace Engine {

struct Vertex {
    Vector3 position;
    Vector3 normal{0, 0, -1};
    Vector4 tangent{1, 0, 0, -1};
    Color32 color{255, 255, 255, 255};
    Vector4 uv0, uv1, uv2, uv3;

    bool operator==(const Vertex&) const = default;
};

/// The bits that name a vertex's channels beyond its position, colour and first texture coordinates.
namespace VertexChannel {
inline constexpr int kUv1 = 1, kUv2 = 2, kUv3 = 4, kNormal = 8, kTangent = 16, kAll = 31;
}

/// Triangles over shared vertices. Clearing keeps the memory, so a mesh that is rebuilt allocates nothing.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;  ///< Three a triangle.

    void Clear();
    void AddVertex(const Vector3& position, Color32 color, Vector2 uv);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    /// Four corners in turn, as the triangles 0-1-2 and 2-3-0.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    /// A quad with the corners bottom left, top left, top right, bottom right.
    void AddRect(const Rect& rect, Color32 color, const Rect& uv = {0, 0, 1, 1});

    /// Replaces the content of `stream` with three vertices for each triangle.
    void GetTriangleStream(std::vector<Vertex>& stream) const;
    /// Adds a triangle for every three vertices.
    void AddTriangleStream(std::span<const Vertex> stream);
};

}  // namespace Engine
