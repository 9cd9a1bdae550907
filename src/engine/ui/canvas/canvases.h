#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/graphic.h"

namespace Engine {

struct RaycastHit {
    Ref<SceneObject> object;
    Ref<Graphic> graphic;
    Ref<Camera> camera;  ///< Its canvas's; none for an overlay.
};

/// All canvases of the scene together. They bring themselves up to date and draw in every frame.
namespace Canvases {

/// Does the pending layout and builds the dirty meshes now, for code that needs the result within its frame.
void ForceUpdate();

/// The raycast targets under a point of the screen, the one that is drawn last first.
std::vector<RaycastHit> Raycast(Vector2 screenPoint);

/// Differs from an earlier reading when a frame since then has drawn something else.
std::uint64_t Version();

/// For the components that make up a canvas.
void Add(Canvas& canvas);
void Remove(Canvas& canvas);
void NoteStructureChange();

}  // namespace Canvases
}  // namespace Engine
