/*
 * Joins meshes into one vertex and index array in a common space, and records which index range is
 * drawn with which state. Adding checks the mesh first, then extends or opens a draw, then appends
 * the vertices and rewrites only the new ones.
 */
#include "engine/graphics/batch.h"

#include <algorithm>

#include "engine/base/errors.h"

namespace Engine {
namespace {

// Shared by all batches, and raised before it is used, so 0 is left for cleared ones.
std::uint64_t lastVersion = 0;

void Place(Vertex& vertex, const Matrix4& toBatch, int channels) {
    using namespace VertexChannel;
    vertex.position = TransformPoint(toBatch, vertex.position);
    vertex.normal = channels & kNormal ? TransformVector(toBatch, vertex.normal) : Vector3(0);
    vertex.tangent =
        channels & kTangent ? Vector4(TransformVector(toBatch, Vector3(vertex.tangent)), vertex.tangent.w) : Vector4(0);
    if (!(channels & kUv1)) vertex.uv1 = Vector4(0);
    if (!(channels & kUv2)) vertex.uv2 = Vector4(0);
    if (!(channels & kUv3)) vertex.uv3 = Vector4(0);
}

}  // namespace

void Batch::Clear() {
    geometry_.Clear();
    draws_.clear();
    version_ = 0;
}

void Batch::Add(const Mesh& mesh, const DrawState& state, const Matrix4& toBatch, Color tint, int channels) {
    // Drops an incomplete last triangle: 8 indices give 8 / 3 * 3 = 6.
    const auto indices = std::span(mesh.indices).first(mesh.indices.size() / 3 * 3);
    if (indices.empty()) return;
    // Must come before any change, so that a throw leaves the batch as it was.
    if (std::ranges::max(indices) >= mesh.vertices.size()) {
        throw IndexError("A triangle names a vertex that the mesh does not have");
    }

    // Only the last draw is compared. States A, B, A make three draws, since joining the two A's
    // would change the drawing order.
    if (draws_.empty() || draws_.back().state != state) {
        draws_.push_back({state, static_cast<std::uint32_t>(geometry_.indices.size())});
    }
    draws_.back().indexCount += indices.size();

    // The mesh counts its vertices from 0, so its indices are shifted: with 4 vertices present, 0,
    // 1, 2 become 4, 5, 6.
    const auto first = static_cast<std::uint32_t>(geometry_.vertices.size());
    for (const std::uint32_t index : indices) geometry_.indices.push_back(first + index);
    geometry_.vertices.insert(geometry_.vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
    const bool tinted = tint != Color::White();
    for (Vertex& vertex : std::span(geometry_.vertices).subspan(first)) {
        Place(vertex, toBatch, channels);
        if (tinted) vertex.color = Color32::From(vertex.color.ToColor() * tint);
    }
    version_ = ++lastVersion;
}

}  // namespace Engine
