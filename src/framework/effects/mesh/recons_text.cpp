/*
 * Takes the vertices four at a time as one glyph and shifts them by multiples of a single slope,
 * with side offsets that build up from glyph to glyph.
 */
#include "framework/effects/mesh/recons_text.h"

using namespace Engine;

KAVEL_REGISTER(ReconsText)

void ReconsText::ModifyMesh(Mesh& mesh) {
    const float slope = std::tan(static_cast<float>(angle) * 0.5f);
    const auto rise = [slope](int steps) { return slope * static_cast<float>(steps); };
    float left = 0, right = 0;  // How far the glyph's two sides have been drawn back.
    for (int k = 0; k < std::ssize(mesh.vertices); ++k) {
        const int glyph = k / 4;
        Vector3& position = mesh.vertices[k].position;
        switch (k % 4) {
            case 0:
                position += Vector3(-left, -rise((glyph - 1) / 2), 0);
                break;
            case 1:
                position += Vector3(-right, -rise(glyph / 2), 0);
                break;
            case 2:
                position += Vector3(-right, rise(glyph - 1), 0);
                break;
            default:
                position += Vector3(-left, rise(glyph), 0);
                // Both sides advance after the glyph's last vertex, so its right shift equals the
                // next glyph's left: glyphs 3 and 4 meet at 2 slopes.
                left += rise(glyph / 2);
                right += rise((glyph + 1) / 2);
        }
    }
}
