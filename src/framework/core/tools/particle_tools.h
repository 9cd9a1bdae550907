#pragma once

#include "engine/scene/transform.h"

namespace Kavel::Tools {

/// Faces an effect the other way: negates the length scale of every enabled, stretched particle renderer below
/// `transform`, on inactive objects too. One on `transform` itself is left as it is.
void ReversedStretchBillParticle(Engine::Ref<Engine::Transform> transform);

}  // namespace Kavel::Tools
