#include "framework/effects/mesh/italic_effect.h"

#include <algorithm>
#include <array>

using namespace Engine;

KAVEL_REGISTER(ItalicEffect)

// Goes by the triangles: a glyph has four vertices, or six when an outline has been there first.
void ItalicEffect::ModifyMesh(Mesh& mesh) {
    const std::array offsets{upLeft, upRight, bottomRight, bottomRight, bottomLeft, upLeft};
    for (std::size_t first = 0; first + offsets.size() <= mesh.indices.size(); first += offsets.size()) {
        const auto quad = std::span(mesh.indices).subspan(first, offsets.size());
        for (std::size_t entry = 0; entry < quad.size(); ++entry) {
            const bool moved = std::ranges::count(quad.first(entry), quad[entry]) != 0;
            if (!moved) mesh.vertices.at(quad[entry]).position += offsets[entry];
        }
    }
}
