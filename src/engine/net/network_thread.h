#pragma once

namespace boost::asio {
class io_context;
}

namespace Engine::Detail {

/// The context of the one thread that waits on every socket. The thread starts with the first call and ends when the
/// application quits or the process exits. The context outlives it, so a socket may be closed at any time.
boost::asio::io_context& NetworkContext();

}  // namespace Engine::Detail
