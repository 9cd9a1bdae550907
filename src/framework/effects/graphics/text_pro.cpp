/*
 * Lets the base class build the horizontal text, then moves each glyph's four vertices to its
 * place in a column. Without `m_Virtical` the base mesh stays as it is.
 */
#include "framework/effects/graphics/text_pro.h"

#include <algorithm>

using namespace Engine;

namespace {

void CentreOn(std::span<Vertex> glyph, Vector2 point) {
    // Vertices 0 and 2 are opposite corners, so their midpoint is the glyph's centre.
    const Vector3 move = Vector3(point, 0) - (glyph[0].position + glyph[2].position) * 0.5f;
    for (Vertex& vertex : glyph) vertex.position += move;
}

}  // namespace

KAVEL_REGISTER(TextPro)

void TextPro::PopulateMesh(Mesh& mesh) {
    Text::PopulateMesh(mesh);
    if (!m_Virtical) return;

    const float pitch = static_cast<float>(FontSize()) * LineSpacing();
    const int halfGlyph = FontSize() / 2;
    const Vector2 firstPlace = GetRectTransform().Size() * 0.5f - static_cast<float>(halfGlyph);
    const std::vector<TextLine>& lines = GetLayout().lines;
    const int glyphs = static_cast<int>(mesh.vertices.size() / 4);
    for (int column = 0; column < std::ssize(lines); ++column) {
        const int first = lines[column].firstCharacter;
        const int end = column + 1 < std::ssize(lines) ? lines[column + 1].firstCharacter - 1 : glyphs;
        for (int j = first; j < std::min(end, glyphs); ++j) {
            // With font size 20, spacing 1 and a 200 by 100 rectangle, the first place is (90,
            // 40), and character 2 of column 1 goes to (70, 0).
            CentreOn(std::span(mesh.vertices).subspan(4 * j, 4), firstPlace - Vector2(column, j - first) * pitch);
        }
    }
}
