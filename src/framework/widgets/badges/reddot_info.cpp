/*
 * Registers ReddotInfo, a component of plain fields without behaviour of its own.
 */
#include "framework/widgets/badges/reddot_info.h"

KAVEL_REGISTER(ReddotInfo)
