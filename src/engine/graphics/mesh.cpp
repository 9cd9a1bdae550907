/*
 * Builds indexed triangles and converts them to and from a flat stream of three vertices each.
 * Quads, rectangles and streams number their own vertices from the current count, so they can be
 * mixed in one mesh. Single triangles take indices as given, and these are checked only when a
 * stream is made.
 */
#include "engine/graphics/mesh.h"

#include <numeric>

#include "engine/base/errors.h"

namespace Engine {

void Mesh::Clear() {
    vertices.clear();
    indices.clear();
}

void Mesh::AddVertex(const Vector3& position, Color32 color, Vector2 uv) {
    vertices.push_back({.position = position, .color = color, .uv0 = Vector4(uv, 0, 0)});
}

void Mesh::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) { indices.insert(indices.end(), {a, b, c}); }

void Mesh::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    // Taken before the vertices go in: with 4 present, the indices are 4, 5, 6, 6, 7, 4.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
}

void Mesh::AddRect(const Rect& rect, Color32 color, const Rect& uv) {
    // `right` and `top` are 0 or 1 and pick the same corner of both rectangles.
    const auto corner = [&](float right, float top) {
        return Vertex{.position = {rect.x + rect.width * right, rect.y + rect.height * top, 0},
                      .color = color,
                      .uv0 = {uv.x + uv.width * right, uv.y + uv.height * top, 0, 0}};
    };
    AddQuad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
}

void Mesh::GetTriangleStream(std::vector<Vertex>& stream) const {
    stream.clear();
    for (const std::uint32_t index : indices) {
        // On a throw, `stream` keeps the vertices copied so far.
        if (index >= vertices.size()) throw IndexError("A triangle names a vertex that the mesh does not have");
        stream.push_back(vertices[index]);
    }
}

void Mesh::AddTriangleStream(std::span<const Vertex> stream) {
    stream = stream.first(stream.size() / 3 * 3);
    indices.resize(indices.size() + stream.size());
    // Stream vertices are not shared, so the indices just count up: 6 vertices after 4 present
    // ones get 4 to 9. This must precede the insertion, which changes the count.
    std::iota(indices.end() - std::ssize(stream), indices.end(), static_cast<std::uint32_t>(vertices.size()));
    vertices.insert(vertices.end(), stream.begin(), stream.end());
}

}  // namespace Engine
