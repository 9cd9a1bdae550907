#pragma once

#include <cstdint>

namespace boost::asio {
class io_context;
}

namespace Engine::Detail {

/// The context of the one thread that waits on every socket. The thread starts with the first call and ends when the
/// application quits or the process exits. The context outlives it, so a socket may be closed at any time.
boost::asio::io_context& NetworkContext();

/// Asks the system to run the calling thread in its shortest slices; false where it has none for normal threads. The
/// network thread does little for each wake (it hands a completion to the main thread and waits again), and asks at its
/// start: a wake then runs it at once, ahead of the thread that woke it, often one that goes on writing what is waited
/// for, such as a server on the same machine.
bool AskForShortSlices();
/// The calling thread's slice in nanoseconds, as the system reports it; 0 where it reports none.
std::uint64_t CurrentSlice();

}  // namespace Engine::Detail
