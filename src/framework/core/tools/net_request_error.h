#pragma once

#include "engine/net/http/web_request.h"

namespace Kavel::Tools {

/// Whether a request met a 404 or did not get through; either is logged as a warning. False for null, and for every
/// other error status.
bool NetRequestError(const Engine::WebResponse* request);

}  // namespace Kavel::Tools
