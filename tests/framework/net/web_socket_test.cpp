/*
 * Plays the server's side of a WebSocket frame by frame and checks what a client session sends,
 * hands over and reports. A test creates a session, lets the peer accept and upgrade, then writes
 * raw frames; payloads and error codes gather in the fixture's `payloads` and `errors` as the
 * client is stepped. Tests of BothWebSocketsThread run once for each WebSocket protocol, while the
 * single-protocol fixtures pin down where the two differ, such as size limits and text. The last
 * test talks to a game server over TCP and WebSocket instead.
 */
#include <unistd.h>

#include "framework/net/websockets/w_channel.h"
#include "net_world.h"
#include "server/game_server.h"

using namespace Engine;
using namespace NetMessage;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using Frame = Testing::Peer::Frame;
using Testing::Refusal;

namespace {

// The first byte of a frame in RFC 6455: the high bit marks the final fragment and the low four
// bits are the opcode, so 0x82 is a complete binary message.
constexpr int kText = 0x81, kBinary = 0x82, kClose = 0x88, kPing = 0x89, kPong = 0x8A;
// A split message names its type in its first fragment alone: 0x02 is binary without the final
// bit, 0x00 continues it, and 0x80 continues and ends it.
constexpr int kFirstFragment = 0x02, kMiddleFragment = 0x00, kLastFragment = 0x80;

class WebSocketWorld : public Testing::NetWorld {
protected:
    explicit WebSocketWorld(NetworkProtocol protocol) { Use(protocol); }

    ~WebSocketWorld() override {
        EXPECT_THAT(connects, IsEmpty());
        // A connection keeps itself alive until it has ended.
        peer.Close();
        // A test may have dropped the session or worked on a bare channel, and then there is
        // nothing to wait for.
        if (session) Until([&] { return session->Error() != 0; });
    }

    // The payload is sent before the peer accepts, so reading it back shows that the handshake is
    // over and the waiting data went out. A failed assertion leaves only this method; the calling
    // test still runs on.
    void Open() {
        Create("ws://" + peer.Address());
        SendRaw("hi");
        peer.Accept();
        peer.Upgrade();
        ASSERT_EQ(peer.ReadFrame(), (Frame{kBinary, "hi"}));
    }

    void AwaitPayloads(std::size_t count) {
        Until([&] { return payloads.size() >= count; });
    }
};

struct WChannelThread : WebSocketWorld {
    WChannelThread() : WebSocketWorld(NetworkProtocol::WebSocket) {}

    /// Connects to "wss://localhost", where the peer presents a certificate for `name`.
    bool OpenSecure(const std::string& name, bool trusted) {
        const std::string certificate = peer.UseCertificate(name);
        // Set before the connection is made, because OpenSSL takes its default trust file from
        // this variable.
        if (trusted) setenv("SSL_CERT_FILE", home.Write("trust.pem", certificate).c_str(), 1);
        Create("wss://localhost:" + std::to_string(peer.Port()));
        // False means that the handshake failed, which is how a client's rejection of the
        // certificate shows on the peer's side.
        return peer.AcceptTls();
    }
};

struct WGChannelThread : WebSocketWorld {
    WGChannelThread() : WebSocketWorld(NetworkProtocol::WebGLSocket) {}
};

struct BothWebSocketsThread : WebSocketWorld, testing::WithParamInterface<NetworkProtocol> {
    BothWebSocketsThread() : WebSocketWorld(GetParam()) {}
};

INSTANTIATE_TEST_SUITE_P(, BothWebSocketsThread,
                         testing::Values(NetworkProtocol::WebSocket, NetworkProtocol::WebGLSocket),
                         [](const auto& info) { return ToText(info.param); });

TEST_P(BothWebSocketsThread, EachPayloadIsOneBinaryMessageAndEarlyOnesWaitForTheConnection) {
    // The scheme is matched without regard to case, the space and the line break in the path are
    // escaped, and the fragment after # is not sent.
    Create("WS://" + peer.Address() + "/a b\r\n?x=1#top");
    sample::Greeting greeting;
    greeting.set_name("Al");
    session->Send(258, greeting);
    session->Start();
    peer.Accept();
    EXPECT_THAT(peer.Upgrade(),
                testing::StartsWith("GET /a%20b%0D%0A?x=1 HTTP/1.1\r\nHost: " + peer.Address() + "\r\n"));
    // The message number comes first in four bytes, high byte first: 258 is 1 * 256 + 2. Then
    // follows the protobuf body: 0x12 is field 2 with a length, here 2 for "Al". The s suffix
    // keeps the zero bytes in the string.
    EXPECT_EQ(peer.ReadFrame(), (Frame{kBinary, "\0\0\1\2\x12\2Al"s}));

    const std::string moreThanIsQueuedAtOnce = Pattern(5'000'000);
    SendRaw(moreThanIsQueuedAtOnce);
    SendRaw("last");
    // Compared inside EXPECT_TRUE so that a failure does not print five megabytes.
    EXPECT_TRUE(peer.ReadFrame() == (Frame{kBinary, moreThanIsQueuedAtOnce}));
    EXPECT_EQ(peer.ReadFrame(), (Frame{kBinary, "last"}));
}

TEST_P(BothWebSocketsThread, FragmentsAreJoinedAndASecondStartChangesNothing) {
    Open();
    session->Start();
    // The longest message that both protocols deliver here; WebSocket refuses one byte more. The
    // fragments below carry 10, 40,000 and 25,525 bytes of it.
    const std::string message = Pattern(65'535);
    peer.WriteFrame(kBinary, message);
    peer.WriteFrame(kFirstFragment, message.substr(0, 10));
    // A control frame may come between the fragments of a message. The pong must repeat its text,
    // and the half-built message must survive it.
    peer.WriteFrame(kPing, "there?");
    EXPECT_EQ(peer.ReadFrame(), (Frame{kPong, "there?"}));
    peer.WriteFrame(kMiddleFragment, message.substr(10, 40'000));
    peer.WriteFrame(kLastFragment, message.substr(40'010));
    // An empty message is still a message and arrives as an empty payload.
    peer.WriteFrame(kBinary, "");
    peer.WriteFrame(kBinary, "end");
    AwaitPayloads(4);
    EXPECT_TRUE(payloads == (std::vector{message, message, ""s, "end"s}));
    EXPECT_THAT(errors, IsEmpty());
}

TEST_P(BothWebSocketsThread, AFloodIsHandedOverInBoundedPartsWithoutLoss) {
    Open();
    // A length byte of 0x7E (126) says that the real length follows in two bytes: 0xEA60 is
    // 60,000.
    const std::string frame = "\x82\x7E\xEA\x60" + Pattern(60'000);
    std::string wire;
    for (int i = 0; i < 200; ++i) wire += frame;
    std::string_view rest = wire;
    // No frame is stepped until the client has stopped reading.
    for (int stalls = 0; stalls < 50 && !rest.empty(); usleep(1000)) {
        const std::size_t written = peer.TryWrite(rest);
        rest.remove_prefix(written);
        stalls = written == 0 ? stalls + 1 : 0;
    }
    Step();
    // A single step may hand over only part of the backlog, fewer than 80 of the 200 frames, so
    // that a flood cannot hold up a frame for long.
    EXPECT_LT(payloads.size(), 80U);
    peer.Write(rest);
    AwaitPayloads(200);
    EXPECT_EQ(std::ranges::count(payloads, Pattern(60'000)), 200);
}

TEST_P(BothWebSocketsThread, ACloseComesAfterTheLastPayloadAndThenSendingFailsOnce) {
    Open();
    // Payload and close travel in one write, so the client can find both at once and must still
    // deliver the payload first. The close code is 0x03E8, 1000. The literal is split because the
    // b of "bye" would otherwise be read as part of the hex escape.
    peer.Write(
        "\x82\x03"
        "bye"
        "\x88\x02\x03\xE8"s);
    EXPECT_EQ(NextError(), 100012);
    EXPECT_THAT(payloads, ElementsAre("bye"));
    EXPECT_EQ(peer.ReadFrame().head, kClose);
    // Both sends come after the close, yet only the first adds a 100011.
    SendRaw("one");
    SendRaw("two");
    EXPECT_THAT(errors, ElementsAre(100012, 100011));
}

TEST_P(BothWebSocketsThread, AResetIsAReceiveError) {
    Open();
    peer.Reset();
    EXPECT_EQ(NextError(), 100014);
}

TEST_P(BothWebSocketsThread, WhateverAHandlerThrowsCostsOnlyItsPayload) {
    Open();
    Handler() = [&](Session&, int, MemoryStream* payload) {
        payloads.emplace_back(AsText(payload->View()));
        // Thrown after the payload was recorded, so the count below covers both messages. The
        // connection must stay open for "b".
        if (payloads.size() == 1) throw Refusal();
    };
    peer.WriteFrame(kBinary, "a");
    peer.WriteFrame(kBinary, "b");
    AwaitPayloads(2);
    EXPECT_THAT(payloads, ElementsAre("a", "b"));
    EXPECT_THAT(errors, IsEmpty());
    EXPECT_THAT(log.Errors(), ElementsAre("[E-SYSTEM] Unknown failure"));
}

TEST_P(BothWebSocketsThread, AMalformedAddressReachesTheErrorCallback) {
    // In turn: no scheme, another scheme, no host, a port above 65,535, and a line break in the
    // host. A line break in the path is escaped, but the host goes into the request's Host line
    // and is refused.
    for (const char* address : {"127.0.0.1:80", "http://127.0.0.1", "ws://", "ws://host:99999", "ws://a\r\nb/"}) {
        Create(address);
        EXPECT_EQ(NextError(), 100010) << address;
    }
    // The overload with host and port throws at once instead of going through the error callback.
    EXPECT_THROW(network->Create("127.0.0.1", 80, nullptr, nullptr), NotImplementedError);
}

TEST_P(BothWebSocketsThread, AHandlerMayDisposeTheNetworkAndWhatItSentStillGoesOut) {
    Open();
    Handler() = [&](Session&, int, MemoryStream* payload) {
        // Sent before the session is dropped and the network disposed of; the data must still
        // reach the peer.
        SendRaw("leaving");
        session.reset();
        network->Dispose();
        // The payload is read after the disposal, so its memory must last until the handler
        // returns. The "b" that came in the same write must not be delivered any more.
        payloads.emplace_back(AsText(payload->View()));
    };
    peer.Write(
        "\x82\x01"
        "a"
        "\x82\x01"
        "b"s);
    EXPECT_EQ(peer.ReadFrame(), (Frame{kBinary, "leaving"}));
    // WebGLSocket says goodbye with a close frame of code 1000 and reports the close once the peer
    // has answered it. WebSocket ends the connection with no further frame.
    if (GetParam() == NetworkProtocol::WebGLSocket) {
        EXPECT_EQ(peer.ReadFrame(), (Frame{kClose, "\x03\xE8"}));
        peer.WriteFrame(kClose, "\x03\xE8");
        EXPECT_EQ(NextError(), 100012);
    }
    EXPECT_EQ(peer.ReadToEnd(), "");
    EXPECT_THAT(payloads, ElementsAre("a"));
}

TEST_F(WChannelThread, TextIsDeliveredAndAMessageOverTheLimitIsRefusedWith1009) {
    Open();
    peer.WriteFrame(kText, "text");
    peer.WriteFrame(kBinary, Pattern(65'536));
    // 0x03F1 is 1009, the standard code for a message that is too big. The error is reported only
    // after the peer has answered this close.
    EXPECT_EQ(peer.ReadFrame(), (Frame{kClose, "\x03\xF1message too big: 65536"}));
    EXPECT_THAT(errors, IsEmpty());
    peer.WriteFrame(kClose, "\x03\xF1");
    EXPECT_EQ(NextError(), 100013);
    EXPECT_THAT(payloads, ElementsAre("text"));
}

TEST_F(WChannelThread, AReaderThatThrowsAnythingEndsReceivingWithAReceiveError) {
    const auto channel = network->Service->ConnectChannel("ws://" + peer.Address());
    // This works on the channel itself. An exception in a session's handler costs one payload, but
    // one that escapes a channel's reader ends the receiving.
    channel->ReadCallback.Subscribe([](MemoryStream&) { throw Refusal(); });
    channel->ErrorCallback.Subscribe([&](Network::AChannel&, int error) { errors.push_back(error); });
    peer.Accept();
    peer.Upgrade();
    peer.WriteFrame(kBinary, "a");
    EXPECT_EQ(NextError(), 100014);
    EXPECT_THAT(log.Errors(), ElementsAre("[E-SYSTEM] Unknown failure"));
}

TEST_F(WChannelThread, DisposalEndsAWaitingReceiveOrConnectWithOneReport) {
    Open();
    session->Dispose();
    EXPECT_EQ(peer.ReadToEnd(), "");
    EXPECT_EQ(NextError(), 100014);
    Create("ws://" + peer.Address());
    session->Dispose();
    // Leaves time for a second report, which the exact list below would reveal.
    Step(3);
    EXPECT_THAT(errors, ElementsAre(100014, 100010));
}

TEST_F(WChannelThread, ARefusedConnectionOrUpgradeIsAConnectError) {
    Create("ws://" + peer.Address());
    peer.Accept();
    peer.Write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n");
    EXPECT_EQ(NextError(), 100010);
    peer.StopListening();
    Create("ws://" + peer.Address());
    EXPECT_EQ(NextError(), 100010);
}

TEST_F(WChannelThread, AChannelOverAnOpenSocketStartsOutConnected) {
    auto socket = std::make_unique<WebSocketClient>();
    const Task<> connecting = socket->ConnectAsync("ws://" + peer.Address());
    peer.Accept();
    peer.Upgrade();
    Await(connecting);
    // Built from a socket that has finished its handshake, so the channel can send without
    // connecting first.
    const auto channel =
        std::make_shared<WebSockets::WChannel>(WebSockets::AcceptedContext{"/"}, std::move(socket), *network->Service);
    channel->Stream().Write(AsBytes("at once"));
    channel->Send(channel->Stream());
    EXPECT_EQ(peer.ReadFrame(), (Frame{kBinary, "at once"}));
}

TEST_F(WChannelThread, TlsCarriesPayloadsForATrustedCertificateOfTheHost) {
    ASSERT_TRUE(OpenSecure("localhost", true));
    peer.Upgrade();
    SendRaw("secret");
    EXPECT_EQ(peer.ReadFrame(), (Frame{kBinary, "secret"}));
    peer.WriteFrame(kBinary, "answer");
    AwaitPayloads(1);
    EXPECT_THAT(payloads, ElementsAre("answer"));
}

TEST_F(WChannelThread, TlsRefusesAnUntrustedCertificate) {
    EXPECT_FALSE(OpenSecure("localhost", false));
    EXPECT_EQ(NextError(), 100010);
}

TEST_F(WChannelThread, TlsRefusesATrustedCertificateOfAnotherHost) {
    // The certificate is in the trust file, so its name alone is the reason for the refusal.
    EXPECT_FALSE(OpenSecure("elsewhere.example", true));
    EXPECT_EQ(NextError(), 100010);
}

TEST_F(WGChannelThread, TextIsDroppedAndAMessageOverTheBufferIsReported) {
    Open();
    peer.WriteFrame(kText, "text");
    // One byte over the 128 KiB buffer. The message is dropped with an error but the connection
    // stays open, as the next one, exactly at the limit, shows.
    peer.WriteFrame(kBinary, Pattern(131'073));
    peer.WriteFrame(kBinary, Pattern(131'072));
    AwaitPayloads(1);
    EXPECT_TRUE(payloads == std::vector{Pattern(131'072)});
    EXPECT_THAT(errors, ElementsAre(100014));
    EXPECT_TRUE(log.Has("WGChannel OnBinaryRecv data too big: 131073"));
    peer.Close();
    // The end of the connection adds two reports to the one for the oversized message.
    Until([&] { return errors.size() == 3; });
}

TEST_F(WGChannelThread, ARefusedConnectionIsAnErrorEventAndThenAClose) {
    peer.StopListening();
    Create("ws://" + peer.Address());
    // One wait is enough: the error and the close that follows it must both be there afterwards.
    NextError();
    EXPECT_THAT(errors, ElementsAre(100014, 100012));
}

using GameServerThread = Testing::NetWorld;

TEST_F(GameServerThread, AnswersAGreetingOverEachTransportAndHangsUpOnAnythingElse) {
    const Sample::GameServer server;
    Opcodes().Register(sample::OPCODE_GREETING, MessageTypeOf<sample::Greeting>());
    GameRequest<sample::Greeting> greeting;
    greeting.SetRpcId(7);
    greeting.body.set_name("Al");
    for (const auto& [protocol, address, answer] :
         {std::tuple{NetworkProtocol::TCP, server.TcpAddress(), "\x13Hello, Al, over TCP"},
          {NetworkProtocol::WebSocket, server.WebSocketUrl(), "\x19Hello, Al, over WebSocket"}}) {
        Use(protocol);
        // One world serves both rounds, so the first answer must not satisfy the second wait.
        payloads.clear();
        Create(address);
        session->Start();
        session->Send(greeting);
        Until([&] { return !payloads.empty(); });
        // 0x03EA is message number 1002. In the body 08 07 returns the request's id 7, and 1A
        // opens field 3, whose length leads the text: 0x13 is 19 characters over TCP, 0x19 is 25
        // over WebSocket.
        EXPECT_THAT(payloads, ElementsAre("\0\0\x03\xEA\x08\x07\x1A"s + answer));
        SendRaw("?");
        // The code depends on the transport, so any error counts as the hang-up.
        EXPECT_NE(NextError(), 0);
    }
}

}  // namespace
