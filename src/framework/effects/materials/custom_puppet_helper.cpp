/*
 * Reads the intensity once on creation, then writes the field to the material in every frame,
 * changed or not.
 */
#include "framework/effects/materials/custom_puppet_helper.h"

#include "engine/animation/skeleton/skeleton_graphic.h"

KAVEL_REGISTER(CustomPuppetHelper)

void CustomPuppetHelper::OnCreate() {
    Material = GetComponent<Engine::SkeletonGraphic>()->GetMaterial();
    if (Material) Value = Material->GetFloat(IntensityID);
}

void CustomPuppetHelper::Update() {
    if (Material) Material->SetFloat(IntensityID, Value);
}
