/*
 * Measures its rectangle afresh on each request, in the space of the canvas's sorting root, and
 * reports a structure change whenever it is enabled or disabled.
 */
#include "engine/ui/canvas/rect_mask.h"

#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvases.h"
#include "engine/ui/canvas/rect_mapping.h"

namespace Engine {

KAVEL_REGISTER(RectMask)

Rect RectMask::CanvasRect() const {
    const Ref<Canvas> canvas = Canvas::Of(Owner());
    return canvas ? BoundsIn(GetRectTransform(), canvas->SortingRoot().GetTransform()) : Rect{};
}

void RectMask::OnEnable() { Canvases::NoteStructureChange(); }
void RectMask::OnDisable() { Canvases::NoteStructureChange(); }

}  // namespace Engine
