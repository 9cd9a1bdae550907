#pragma once

#include <string>

#include "engine/async/task.h"
#include "engine/net/http/web_request.h"

/// Requests that never block a frame. None of these tasks fails: the response says how the request ended.
/// Main thread only.
namespace Engine::Web {

/// Does the request on the network thread, over a connection that is kept for the next one.
Task<WebResponse> Send(WebRequest request);
/// An http or https address; anything else is a `ConnectionError`. A time-out of 0 is none.
Task<WebResponse> Get(std::string url, double timeoutSeconds = 0);
/// Reads a file that ships with the application. Never pass it a path that came from a server.
Task<WebResponse> GetShipped(std::string path);

}  // namespace Engine::Web
