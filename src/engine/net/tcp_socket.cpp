/*
 * Runs a non-blocking IPv4 socket for one using thread, with the network thread doing the waiting.
 * Connect opens a fresh socket and starts the connection; after that the using thread moves bytes
 * itself with TryReceive and TrySend, and asks for a callback when nothing can be moved. The
 * connect handler leaves a flag that the first wait afterwards picks up, to register the socket
 * anew. System errors leave through ErrorNumber, as Windows Sockets numbers.
 */
#include "engine/net/tcp_socket.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <unistd.h>

#include "engine/net/network_thread.h"

namespace Engine {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;
using boost::system::error_code;

// Several system errors may share a number, as EACCES and EPERM do with 10013; one that is not in
// the table becomes kOther.
int ErrorNumber(const error_code& error) {
    static constexpr std::pair<int, int> kNumbers[] = {
        {ECANCELED, SocketError::kOperationAborted},
        {EINTR, 10004},
        {EBADF, 10009},
        {EACCES, 10013},
        {EPERM, 10013},
        {EINVAL, 10022},
        {EMFILE, 10024},
        {ENFILE, 10024},
        {EALREADY, 10037},
        {EAFNOSUPPORT, SocketError::kAddressFamilyNotSupported},
        {EADDRINUSE, 10048},
        {EADDRNOTAVAIL, 10049},
        {ENETDOWN, 10050},
        {ENETUNREACH, 10051},
        {ENETRESET, 10052},
        {ECONNABORTED, 10053},
        {ECONNRESET, SocketError::kConnectionReset},
        {ENOBUFS, 10055},
        {ENOMEM, 10055},
        {EISCONN, 10056},
        {ENOTCONN, 10057},
        {EPIPE, SocketError::kShutdown},
        {ESHUTDOWN, SocketError::kShutdown},
        {ETIMEDOUT, 10060},
        {ECONNREFUSED, SocketError::kConnectionRefused},
        {EHOSTDOWN, 10064},
        {EHOSTUNREACH, 10065},
    };
    // Success is not in the table and would otherwise come out as kOther.
    if (!error) return 0;
    for (const auto& [native, number] : kNumbers) {
        if (native == error.value()) return number;
    }
    return SocketError::kOther;
}

// Sorts an attempt into three outcomes: 120 bytes read give {0, 120}, a socket that is not ready
// gives none, and the end of the stream gives {0, 0}.
std::optional<SocketResult> ResultOf(const error_code& error, std::size_t bytes) {
    if (error == asio::error::would_block) return std::nullopt;
    if (error == asio::error::eof) return SocketResult{};
    return SocketResult{ErrorNumber(error), bytes};
}

}  // namespace

struct TcpSocket::Native {
    error_code Reopen() {
        error_code error;
        // A failed connection leaves a socket that can't be relied on for another try, so each
        // attempt gets a new one. An error from closing is overwritten by the result of open.
        socket.close(error);
        socket.open(tcp::v4(), error);
        if (!error) socket.set_option(tcp::no_delay(true), error);
        if (!error) socket.non_blocking(true, error);
        return error;
    }

    /// Waiting for the connection left the socket registered for room to write, which it nearly always has: each
    /// later wait would wake the network thread for nothing. Registered anew, it wakes only for what is waited for.
    void SettleConnection() {
        // The exchange clears the flag, so this happens once for each connection.
        if (!connected->exchange(false)) return;
        error_code error;
        // Release cancels every wait still pending on the socket, so it has to come before the new
        // wait is started.
        const tcp::socket::native_handle_type handle = socket.release(error);
        if (error) return;
        socket.assign(tcp::v4(), handle, error);
        if (error) {
            ::close(handle);  // The waits that follow fail, and the caller hears of it.
            return;
        }
        // The assigned socket does not take over the mode set by Reopen. Without this, a read with
        // nothing to read could block instead of reporting would_block.
        socket.non_blocking(true, error);
    }

    void Wait(tcp::socket::wait_type what, std::function<void()> ready) {
        SettleConnection();
        // The handler ignores the error and holds nothing of the socket: a cancelled or failed
        // wait also calls back, and the next attempt to move bytes tells what is wrong.
        socket.async_wait(what, [ready = std::move(ready)](const error_code&) { ready(); });
    }

    tcp::socket socket{Detail::NetworkContext()};
    /// Set on the network thread when a connection is made, before the caller hears of it. Shared with the handler,
    /// which may run while the socket is destroyed.
    std::shared_ptr<std::atomic<bool>> connected = std::make_shared<std::atomic<bool>>(false);
};

TcpSocket::TcpSocket() : native_(std::make_unique<Native>()) {}
TcpSocket::~TcpSocket() = default;

void TcpSocket::Connect(const IpEndPoint& remote, std::function<void(int)> done) {
    const error_code refusal = remote.IsV6() ? asio::error::address_family_not_supported : native_->Reopen();
    if (refusal) {
        // Posted rather than called, so that a refusal also arrives on the network thread and
        // never inside Connect.
        asio::post(Detail::NetworkContext(), [refusal, done = std::move(done)] { done(ErrorNumber(refusal)); });
        return;
    }
    *native_->connected = false;
    native_->socket.async_connect({asio::ip::make_address_v4(remote.Address()), remote.Port()},
                                  [connected = native_->connected, done = std::move(done)](const error_code& error) {
                                      // Set before the callback, as the using thread may start its
                                      // first wait as soon as it hears of the connection.
                                      if (!error) *connected = true;
                                      done(ErrorNumber(error));
                                  });
}

std::optional<SocketResult> TcpSocket::TryReceive(std::span<const std::span<std::uint8_t>> pieces) {
    std::array<asio::mutable_buffer, kMaxPieces> buffers;
    // Of 70 pieces the first 64 are used; the result counts their bytes alone, and the caller goes
    // on from there.
    const std::size_t count = std::min(pieces.size(), kMaxPieces);
    for (std::size_t i = 0; i < count; ++i) buffers[i] = asio::buffer(pieces[i].data(), pieces[i].size());
    error_code error;
    // The pieces need room for at least one byte: with none, the read succeeds with 0 bytes, which
    // looks like a closed peer.
    const std::size_t bytes = native_->socket.read_some(std::span(buffers.data(), count), error);
    return ResultOf(error, bytes);
}

std::optional<SocketResult> TcpSocket::TrySend(std::span<const ByteView> pieces) {
    std::array<asio::const_buffer, kMaxPieces> buffers;
    const std::size_t count = std::min(pieces.size(), kMaxPieces);
    for (std::size_t i = 0; i < count; ++i) buffers[i] = asio::buffer(pieces[i].data(), pieces[i].size());
    error_code error;
    // This may send less than it was given: 150 bytes of two pieces of 100 and 200 leave the
    // caller to go on at byte 50 of the second.
    const std::size_t sent = native_->socket.send(std::span(buffers.data(), count), 0, error);
    return ResultOf(error, sent);
}

void TcpSocket::WhenReadable(std::function<void()> ready) { native_->Wait(tcp::socket::wait_read, std::move(ready)); }
void TcpSocket::WhenWritable(std::function<void()> ready) { native_->Wait(tcp::socket::wait_write, std::move(ready)); }

}  // namespace Engine
