/*
 * Builds the usual image mesh, then shifts each vertex by the offset that its index selects, so
 * the base class has to run first.
 */
#include "framework/effects/graphics/ui_skew_image.h"

using namespace Engine;

KAVEL_REGISTER(UISkewImage)

Vector3 UISkewImage::GetOffsetVector(int index) const {
    switch (index) {
        case 0:
            return offsetLeftButtom;
        case 1:
            return offsetLeftTop;
        case 2:
            return offsetRightTop;
        default:
            return offsetRightButtom;
    }
}

void UISkewImage::OnCreate() {
    Image::OnCreate();
    // Replaces any loaded value. The order differs from the vertex order of GetOffsetVector, which
    // starts at the left bottom.
    positions = {offsetLeftTop, offsetRightTop, offsetLeftButtom, offsetRightButtom};
}

void UISkewImage::PopulateMesh(Mesh& mesh) {
    Image::PopulateMesh(mesh);
    for (int i = 0; i < std::ssize(mesh.vertices); ++i) mesh.vertices[i].position += GetOffsetVector(i);
}
