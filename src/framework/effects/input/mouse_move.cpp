/*
 * Remembers where the pointer went down and, when it lifts without being cancelled, raises the
 * event if it moved further sideways than up or down.
 */
#include "framework/effects/input/mouse_move.h"

#include "framework/effects/input/primary_pointer.h"

KAVEL_REGISTER(MouseMove)

void MouseMove::Update() {
    const auto pointer = Framework::PrimaryPointer::Now();
    if (pointer.began) startPoint = pointer.position;
    if (!pointer.ended || pointer.canceled) return;
    endPoint = pointer.position;
    offset = endPoint - startPoint;
    if (std::abs(offset.x) > std::abs(offset.y)) MoveHandle.Raise(offset.x > 0 ? 1 : 0);
}
