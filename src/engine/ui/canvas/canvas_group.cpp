/*
 * Has the canvases list anew when a group is switched, as listing passes over disabled groups.
 */
#include "engine/ui/canvas/canvas_group.h"

#include "engine/ui/canvas/canvases.h"

namespace Engine {

KAVEL_REGISTER(CanvasGroup)

void CanvasGroup::OnEnable() { Canvases::NoteStructureChange(); }
void CanvasGroup::OnDisable() { Canvases::NoteStructureChange(); }

}  // namespace Engine
