/*
 * Runs two listeners, one for TCP and one for WebSocket, on a single thread that drives one
 * io_context. Each accepted connection becomes a coroutine that reads a payload, passes it to the
 * shared Answer and writes the reply, until an exception or an oversized TCP length ends it. A
 * payload is a four-byte opcode followed by a protobuf message; TCP puts a four-byte length in
 * front, while WebSocket keeps message boundaries itself.
 */
#include "game_server.h"

#include <stdexcept>
#include <thread>
#include <utility>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <boost/endian/buffers.hpp>

#include "sample.pb.h"

namespace Sample {
namespace {

namespace asio = boost::asio;
using asio::awaitable;
using asio::use_awaitable;
using asio::ip::tcp;
using BigEndian = boost::endian::big_uint32_buf_t;

constexpr std::size_t kMaxPayload = 65'535;

// Gives four bytes, the most significant first: 300 becomes 00 00 01 2C.
std::string Prefix(std::size_t number) {
    const BigEndian bytes(static_cast<std::uint32_t>(number));
    return {bytes.data(), bytes.data() + sizeof bytes};
}

/// A failure ends the connection.
std::string Answer(const std::string& payload, const std::string& transport) {
    sample::Greeting greeting;
    // A payload shorter than four bytes fails the opcode test, so substr is never asked to start
    // past the end.
    if (!payload.starts_with(Prefix(sample::OPCODE_GREETING)) ||
        !greeting.ParseFromString(payload.substr(sizeof(BigEndian)))) {
        throw std::invalid_argument("The payload is no greeting");
    }
    sample::GreetingReply reply;
    reply.set_rpc_id(greeting.rpc_id());
    reply.set_message("Hello, " + greeting.name() + ", over " + transport);
    return Prefix(sample::OPCODE_GREETING_REPLY) + reply.SerializeAsString();
}

awaitable<void> ServeTcp(tcp::socket socket) {
    while (true) {
        BigEndian length;
        // When the client closes, this read throws, which ends the coroutine and destroys its
        // socket.
        co_await asio::async_read(socket, asio::buffer(length.data(), sizeof length), use_awaitable);
        // Checked before the buffer is allocated: 65535 is accepted and 65536 hangs up.
        if (length.value() > kMaxPayload) co_return;
        std::string payload(length.value(), '\0');
        co_await asio::async_read(socket, asio::buffer(payload), use_awaitable);
        const std::string answer = Answer(payload, "TCP");
        const std::string frame = Prefix(answer.size()) + answer;
        co_await asio::async_write(socket, asio::buffer(frame), use_awaitable);
    }
}

awaitable<void> ServeWebSocket(tcp::socket socket) {
    boost::beast::websocket::stream<tcp::socket, false> stream(std::move(socket));
    stream.binary(true);
    stream.read_message_max(kMaxPayload);
    co_await stream.async_accept(use_awaitable);
    while (true) {
        std::string payload;
        auto buffer = asio::dynamic_buffer(payload);
        co_await stream.async_read(buffer, use_awaitable);
        const std::string answer = Answer(payload, "WebSocket");
        co_await stream.async_write(asio::buffer(answer), use_awaitable);
    }
}

using Serve = awaitable<void> (*)(tcp::socket);

awaitable<void> Accept(tcp::acceptor acceptor, Serve serve) {
    while (true) {
        tcp::socket socket = co_await acceptor.async_accept(use_awaitable);
        // The connection runs as a coroutine of its own, so the loop returns to accepting at once.
        // Detached discards the exception that ends it.
        asio::co_spawn(acceptor.get_executor(), serve(std::move(socket)), asio::detached);
    }
}

std::string Listen(asio::io_context& context, Serve serve) {
    // Port 0 lets the system choose a free one.
    tcp::acceptor acceptor(context, {asio::ip::address_v4::loopback(), 0});
    // The port has to be read before the acceptor is moved away below.
    const std::string address = "127.0.0.1:" + std::to_string(acceptor.local_endpoint().port());
    asio::co_spawn(context, Accept(std::move(acceptor), serve), asio::detached);
    return address;
}

}  // namespace

struct GameServer::Loop {
    asio::io_context context;
    std::thread thread;
};

// Both listeners are queued before the thread starts, because run returns as soon as it has no
// work. They use the context, so loop_ has to stay the first member.
GameServer::GameServer()
    : loop_(std::make_unique<Loop>()),
      tcpAddress_(Listen(loop_->context, ServeTcp)),
      webSocketUrl_("ws://" + Listen(loop_->context, ServeWebSocket) + "/") {
    loop_->thread = std::thread([this] { loop_->context.run(); });
}

GameServer::~GameServer() {
    // Stopping makes run return without waiting for open connections. The join has to come before
    // the loop is freed, as the thread still uses its context.
    loop_->context.stop();
    loop_->thread.join();
}

}  // namespace Sample
