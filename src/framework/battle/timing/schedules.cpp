/*
 * Runs timed entries: `Update` tries those not yet ticked off in `done_`, and `OnEnable` clears
 * the ticks and restarts the clock. The overrides that switch their targets off do so before they
 * call the base.
 */
#include "framework/battle/timing/schedules.h"

#include <algorithm>

KAVEL_REGISTER(GActiveComs)
KAVEL_REGISTER(GDisActiveComs)
KAVEL_REGISTER(GActiveObjs)

void GSchedule::OnEnable() {
    std::fill(done_.begin(), done_.end(), false);
    InitCompData();
}

void GSchedule::Update() {
    // Entries added since the last frame come in as not done.
    done_.resize(EntryCount());
    if (std::find(done_.begin(), done_.end(), false) == done_.end()) return;
    UpdateTime();
    // What an entry switches may change the list.
    for (std::size_t i = 0; i < std::min(done_.size(), EntryCount()); ++i) {
        if (!done_[i] && TryEntry(i)) done_[i] = true;
    }
}

bool GComponentSchedule::TryEntry(std::size_t index) {
    const ActiveInfo& info = infos[index];
    // A missing component counts as done, or the clock would never stop.
    if (!info.com) return true;
    if (Elapsed() < info.time) return false;
    info.com->SetEnabled(switchTo_);
    return true;
}

void GActiveComs::OnEnable() {
    // Loops over a copy, since switching a component may change the list.
    for (const ActiveInfo& info : std::vector(infos)) {
        if (info.com) info.com->SetEnabled(false);
    }
    GSchedule::OnEnable();
}

void GActiveObjs::OnEnable() {
    for (const ActiveInfo& info : std::vector(infos)) {
        if (info.obj) info.obj->SetActive(false);
    }
    GSchedule::OnEnable();
}

bool GActiveObjs::TryEntry(std::size_t index) {
    const ActiveInfo& info = infos[index];
    // An object that is already on is done, even before its time.
    if (!info.obj || info.obj->ActiveSelf()) return true;
    if (Elapsed() < info.time) return false;
    info.obj->SetActive(true);
    return true;
}
