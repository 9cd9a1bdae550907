#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/base/bytes.h"

namespace Engine {

/// What to ask a server for. The callbacks run on the thread that does the transfer.
struct WebRequest {
    /// http or https, as must be every address that it redirects to. Certificates are verified.
    std::string url;
    /// For the whole request; 0 is no limit.
    double timeoutSeconds = 0;
    /// How long connecting may take, and how long the server may send nothing.
    int stallSeconds = 60;
    bool headOnly = false;
    /// Asks for the bytes from here to the end. A server is free to send others: see `receive`.
    std::optional<std::uint64_t> rangeStart;
    /// A longer body fails the request.
    std::uint64_t maxBytes = std::uint64_t{64} << 20;
    /// Takes the body piece by piece in place of `WebResponse::data`, each piece with its position in the whole file
    /// as the server states it. Throwing fails the request.
    std::function<void(std::uint64_t position, ByteView piece)> receive;
    /// Asked at least twenty times a second; true ends the request.
    std::function<bool()> isCancelled;
};

enum class WebResult {
    Success,
    ConnectionError,  ///< No whole answer: a bad address, no connection, a time-out, a missing local file.
    ProtocolError,    ///< The server answered with a status that is no success.
    DataError,        ///< The body was too long, or its receiver failed.
    Cancelled,
};

/// How a request ended.
struct WebResponse {
    WebResult result = WebResult::Success;
    int responseCode = 0;  ///< 0 without an answer from a server.
    std::string error;
    std::int64_t contentLength = -1;  ///< As the server announced it; -1 when it did not.
    Bytes data;

    bool Succeeded() const { return result == WebResult::Success; }
    std::string Text() const { return std::string(AsText(data)); }
};

}  // namespace Engine
