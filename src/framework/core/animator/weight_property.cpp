/*
 * Hands the component type below to the engine's registration macro.
 */
#include "framework/core/animator/weight_property.h"

KAVEL_REGISTER(Kavel::WeightProperty)
