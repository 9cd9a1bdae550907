/*
 * Registers two components that consist of settings alone.
 */
#include "framework/effects/layout/markers.h"

KAVEL_REGISTER(UISafeArea)
KAVEL_REGISTER(ColorDefault)
