/*
 * Both components read their clock in each update and end their object at the set time.
 */
#include "framework/battle/timing/endings.h"

KAVEL_REGISTER(GDestroy)
KAVEL_REGISTER(GHide)

void GDestroy::Update() {
    if (HasReached(lifetime)) Engine::Destroy(Owner());
}

void GHide::Update() {
    if (HasReached(time)) Owner().SetActive(false);
}
