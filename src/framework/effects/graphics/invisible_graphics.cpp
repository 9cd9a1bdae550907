/*
 * Registers the two graphics that the header defines in full.
 */
#include "framework/effects/graphics/invisible_graphics.h"

KAVEL_REGISTER(EmptyForRaycast)
KAVEL_REGISTER(AlphaImage)
