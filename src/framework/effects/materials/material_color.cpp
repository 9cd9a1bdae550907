/*
 * Compares the material's value with the field in each frame and writes only on a difference,
 * skipping properties that the material lacks.
 */
#include "framework/effects/materials/material_color.h"

using namespace Engine;

KAVEL_REGISTER(MaterialColor)

void MaterialColor::Update() {
    if (!mat) return;
    const PropertyId id(colorName);
    const Vector4 wanted(color.r, color.g, color.b, color.a);
    if (mat->HasProperty(id) && !NearlyEqual(mat->GetVector(id), wanted)) mat->SetColor(id, color);
}
