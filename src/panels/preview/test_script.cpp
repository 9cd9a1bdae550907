/*
 * Computes a new scale in every frame and writes it to the renderer's own material.
 */
#include "panels/preview/test_script.h"

#include "engine/async/time.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/scene_object.h"

using namespace Engine;

KAVEL_REGISTER(TestScript)

void TestScript::Update() {
    static const PropertyId kMatrix("sm");
    const double t = Time::Now(Clock::Real);
    // x swings between 0.25 and 0.75, y between about 0.33 and 0.67, z between 0.375 and 0.625.
    const Vector3 scale(0.5 + std::sin(t) / 4, 0.5 + std::cos(t) / 6, 0.5 + std::sin(t) / 8);
    GetComponent<Renderer>()->OwnMaterial().SetMatrix(kMatrix, Compose({}, {}, scale));
}
