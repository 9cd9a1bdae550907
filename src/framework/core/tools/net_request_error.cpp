/*
 * Tests the status code before the transport result, so a response that has both troubles logs one
 * warning only, the 404 one.
 */
#include "framework/core/tools/net_request_error.h"

#include "engine/base/console.h"

bool Kavel::Tools::NetRequestError(const Engine::WebResponse* request) {
    if (request == nullptr) return false;
    if (request->responseCode == 404) {
        Engine::Console::Warning("地址不存在");
        return true;
    }
    if (request->result == Engine::WebResult::ConnectionError) {
        Engine::Console::Warning("网络错误，请检查网络连接");
        return true;
    }
    return false;
}
