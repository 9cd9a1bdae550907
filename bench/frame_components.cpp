/*
 * Defines the members out of line, so that the benchmark reaches them through real calls into
 * another library.
 */
#include "frame_components.h"

namespace FrameBench {

Counter::Counter() = default;
Counter::~Counter() = default;
void Counter::Update() { ++count_; }

Idle::Idle() = default;
Idle::~Idle() = default;

}  // namespace FrameBench
