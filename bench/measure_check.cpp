// Two figures with a known outcome, so that a check can see how a benchmark program reports each.
#include "measure.h"

namespace {

double UnderTarget() { return 1; }
double OverTarget() { return 3; }

KAVEL_COUNT("under-target", 2, UnderTarget)
KAVEL_COUNT("over-target", 2, OverTarget)

}  // namespace
