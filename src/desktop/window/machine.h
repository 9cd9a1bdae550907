#pragma once

#include "engine/base/application.h"

namespace Desktop {

/// Fills in the identifier, the operating system, the text encoding, the processor, the memory and the network of this
/// machine.
void DescribeMachine(Engine::HostInfo& host);

/// Whether any network interface but the loopback is connected.
bool IsNetworkUp();

}  // namespace Desktop
