/*
 * Measures the network client over loopback connections to a small server on a thread of its own.
 * For TCP and for WebSocket, a round trip of 1,000 messages through the framework's session is
 * timed against the same traffic on a bare socket or a bare Beast stream, and may take 1.5 times
 * as long. A last figure counts the frames that pass before one very large payload reaches the
 * handler. The client is driven by stepping frames on the measuring thread, while the server
 * echoes bytes or frames until the client hangs up.
 */
#include <chrono>
#include <thread>
#include <utility>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <boost/endian/conversion.hpp>

#include "engine/scene/frame.h"
#include "framework/net/messages/opcode_type_component.h"
#include "framework/net/net_entity.h"
#include "measure.h"
#include "sample.pb.h"

using namespace Engine;
using namespace NetMessage;

namespace {

namespace asio = boost::asio;
namespace websocket = boost::beast::websocket;
using asio::ip::tcp;
using boost::endian::load_big_u32;
using boost::endian::store_big_u32;

constexpr int kMessagesPerUpdate = 1000;
constexpr std::size_t kBodySize = 64;

GameMessage<sample::Greeting> MakeMessage() {
    GameMessage<sample::Greeting> message;
    // The field's key and length take the other two bytes, so a name of 62 characters serializes
    // to 64. BareSocket sizes its buffer by this.
    message.body.set_name(std::string(kBodySize - 2, 'x'));
    return message;
}

/// Serves one connection on a thread, until the client hangs up.
class Server {
public:
    // When the client closes, a read or write in `serve` throws and the thread ends. The
    // destructor joins it, so the client has to be gone before the server is destroyed; callers
    // declare the server first for that reason.
    explicit Server(void (*serve)(tcp::socket&))
        : thread_([this, serve] {
              tcp::socket socket = acceptor_.accept();
              socket.set_option(tcp::no_delay(true));
              try {
                  serve(socket);
              } catch (const boost::system::system_error&) {
              }
          }) {}

    std::string Address() const { return "127.0.0.1:" + std::to_string(endPoint_.port()); }

    tcp::socket Connect() {
        tcp::socket socket(context_);
        socket.connect(endPoint_);
        socket.set_option(tcp::no_delay(true));
        return socket;
    }

private:
    asio::io_context context_;
    // Port 0 lets the system pick a free port, which endPoint_ then reads back. The thread is
    // declared last, so that it starts after the members it uses and is joined before they go.
    tcp::acceptor acceptor_{context_, {asio::ip::address_v4::loopback(), 0}};
    tcp::endpoint endPoint_ = acceptor_.local_endpoint();
    std::jthread thread_;
};

void EchoBytes(tcp::socket& socket) {
    // Sends back just as many bytes as the read delivered, without regard to message boundaries.
    Bytes buffer(1 << 17);
    while (true) asio::write(socket, asio::buffer(buffer, socket.read_some(asio::buffer(buffer))));
}

/// Unmasks short frames in bulk: a server that read and wrote them one by one would set the pace for both clients.
void EchoFrames(tcp::socket& socket) {
    // The stream does no more than the opening handshake on the borrowed socket. After that, the
    // loop handles the frames itself.
    websocket::stream<tcp::socket&, false>(socket).accept();
    Bytes in(1 << 17);
    Bytes out;
    for (std::size_t size = 0, at = 0;; at = 0) {
        size += socket.read_some(asio::buffer(in) + size);
        // A client's short frame is two header bytes, a mask of four, and the payload: 74 bytes
        // for the 68 that BareBeast sends. The first test comes before the length is read, so a
        // header that has not fully arrived is left for the next read. The low seven bits hold the
        // length only up to 125; larger payloads use another layout, which this loop does not
        // handle.
        for (std::size_t length; at + 6 <= size && at + 6 + (length = in[at + 1] & 0x7F) <= size; at += 6 + length) {
            // A server's frames carry no mask, so the answer needs two header bytes, and 74 bytes
            // received become 70 sent.
            out.insert(out.end(), {in[at], static_cast<std::uint8_t>(length)});
            for (std::size_t i = 0; i < length; ++i) out.push_back(in[at + 6 + i] ^ in[at + 2 + i % 4]);
        }
        asio::write(socket, asio::buffer(out));
        out.clear();
        // Moves an incomplete frame to the front and lowers size to what is left, where the next
        // read continues. Of 100 bytes with one frame of 74, the remaining 26 are kept.
        std::memmove(in.data(), in.data() + at, size -= at);
    }
}

/// Answers the first byte with the largest payload that a client takes.
void SendLargestPayload(tcp::socket& socket) {
    // Four bytes for the big-endian length, then the payload, which stays all zeros.
    Bytes frame(4 + 2'097'120);
    store_big_u32(frame.data(), 2'097'120);
    std::array<char, 64> request{};
    // Whatever part of the request arrives first triggers the answer. The reads that follow keep
    // the connection open until the client closes it.
    socket.read_some(asio::buffer(request));
    asio::write(socket, asio::buffer(frame));
    while (true) socket.read_some(asio::buffer(request));
}

/// The client as game logic uses it, counting what it receives.
class Client {
public:
    Client(NetworkProtocol protocol, const std::string& address) {
        NetEntity& entity = NetEntity::Instance();
        // The entity is shared by the whole process, so it is built and the opcode registered only
        // for the first client. Later clients just build the component again with their protocol.
        if (!entity.gameNetworkComponent) {
            entity.Build();
            entity.GetComponent<OpcodeTypeComponent>()->Register(sample::OPCODE_GREETING, message_.Type());
        }
        network_ = entity.gameNetworkComponent;
        network_->Build(protocol, 4);
        // Replaces the handler of the client before, and refers to this one, so clients are to be
        // used one at a time.
        static_cast<GameMessageDispatcher&>(*network_->MessageDispatcher()).handler =
            [this](Session&, int, MemoryStream*) { --awaited_; };
        session_ = network_->Create(address, nullptr, [this](bool) { connecting_ = false; });
        // Only a TCP connection is awaited here. A WebSocket connects during the first, untimed
        // round trip of Echo.
        session_->Start();
        while (protocol == NetworkProtocol::TCP && connecting_) Update();
    }

    ~Client() { session_->Dispose(); }

    void Send(int count) {
        for (int i = 0; i < count; ++i) session_->Send(message_);
        awaited_ += count;
    }

    bool IsWaiting() const { return awaited_ > 0; }

    // Advances the network and then the engine by one frame. A session error becomes an exception,
    // as loops that wait for answers would otherwise go on forever.
    void Update() const {
        NetEntity::Instance().Update();
        Frame::Step(1.0 / 60);
        if (session_->Error() != 0) throw IoError("The connection failed");
    }

private:
    const GameMessage<sample::Greeting> message_ = MakeMessage();
    std::shared_ptr<NetworkComponent> network_;
    std::shared_ptr<Session> session_;
    bool connecting_ = true;
    int awaited_ = 0;
};

void Echo(benchmark::State& state, NetworkProtocol protocol, const std::string& address) {
    Client client(protocol, address);
    const auto roundTrip = [&] {
        client.Send(kMessagesPerUpdate);
        for (client.Update(); client.IsWaiting(); client.Update()) std::this_thread::yield();
    };
    // One round trip before the timing starts covers the connection setup and first allocations.
    roundTrip();
    for (auto _ : state) roundTrip();
}

void TcpSession(benchmark::State& state) {
    const Server server(EchoBytes);
    Echo(state, NetworkProtocol::TCP, server.Address());
}

void WebSocketSession(benchmark::State& state) {
    Console::SetOutputEnabled(false);  // Each disposal logs the receive that it cancels.
    const Server server(EchoFrames);
    Echo(state, NetworkProtocol::WebSocket, "ws://" + server.Address());
}

// Writes the opcode and the body, and returns the length of both: 68 for a body of 64.
// ByteSizeLong has to come first, because it stores the sizes that the serializer then relies on.
std::size_t EncodePayload(const sample::Greeting& body, std::uint8_t* out) {
    store_big_u32(out, sample::OPCODE_GREETING);
    const std::size_t size = body.ByteSizeLong();
    body.SerializeWithCachedSizesToArray(out + 4);
    return 4 + size;
}

/// One write for the whole update, and reads as large as the system gives them.
void BareSocket(benchmark::State& state) {
    Server server(EchoBytes);
    tcp::socket socket = server.Connect();
    const auto message = MakeMessage();
    // Each message takes 72 bytes: length, opcode and 64 of body, so an update is 72,000 bytes.
    // The filling loop ends on exactly this size, so a change to the message must keep kBodySize
    // correct.
    Bytes out(kMessagesPerUpdate * (8 + kBodySize));
    Bytes in(out.size());
    for (auto _ : state) {
        for (std::size_t at = 0; at < out.size();) {
            const std::size_t size = EncodePayload(message.body, &out[at + 4]);
            store_big_u32(&out[at], size);
            at += 4 + size;
        }
        asio::write(socket, asio::buffer(out));
        // Steps only over messages that have arrived whole. After 100 bytes, `at` stands at 72 and
        // waits until the second message is complete.
        for (std::size_t size = 0, at = 0; at < in.size();) {
            size += socket.read_some(asio::buffer(in) + size);
            while (at + 4 <= size && at + 4 + load_big_u32(&in[at]) <= size) at += 4 + load_big_u32(&in[at]);
        }
    }
}

void BareBeast(benchmark::State& state) {
    Server server(EchoFrames);
    websocket::stream<tcp::socket, false> stream(server.Connect());
    stream.handshake("127.0.0.1", "/");
    stream.binary(true);
    const auto message = MakeMessage();
    std::array<std::uint8_t, 4 + kBodySize> out{};
    boost::beast::flat_buffer in;
    for (auto _ : state) {
        for (int i = 0; i < kMessagesPerUpdate; ++i) {
            stream.write(asio::buffer(out, EncodePayload(message.body, out.data())));
        }
        // Consuming what was read empties the buffer, so it does not grow from one message to the
        // next.
        for (int i = 0; i < kMessagesPerUpdate; ++i) in.consume(stream.read(in));
    }
}

// The request goes out with an update that is not counted. Each later update follows a pause of a
// sixtieth of a second, so an answer handled in the third of them gives 3.
double FramesForLargestPayload() {
    const Server server(SendLargestPayload);
    Client client(NetworkProtocol::TCP, server.Address());
    client.Send(1);
    client.Update();
    int frames = 0;
    for (; client.IsWaiting(); ++frames) {
        std::this_thread::sleep_for(std::chrono::microseconds(16'667));
        client.Update();
    }
    return frames;
}

// These are not solo, since the server's thread has to run beside the measuring one.
KAVEL_RATIO("tcp-echo", 1.5, TcpSession, BareSocket)
KAVEL_RATIO("ws-echo", 1.5, WebSocketSession, BareBeast)
KAVEL_COUNT("tcp-large-frames", 5, FramesForLargestPayload)

}  // namespace
