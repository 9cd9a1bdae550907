/*
 * Checks the TCP transport end to end against a scripted loopback peer, and then the chunked
 * buffer by itself. Sends are queued and go out with an update, and arriving bytes are cut into
 * payloads by a big-endian length prefix and handed to the dispatcher's handler; the tests compare
 * both directions byte by byte. Many cases sit on edges: prefixes that cross a chunk of 8192
 * bytes, the size limits, and callbacks that throw or dispose what is calling them. The peer's
 * waits run the client's updates on the same thread, so a blocking `Read` also drives the sending.
 */
#include <random>

#include "framework/net/tcp/circular_buffer.h"
#include "net_world.h"
#include "support/allocations.h"

using namespace Engine;
using namespace NetMessage;
using namespace std::string_literals;
using testing::ElementsAre;
using Testing::FailureOf;
using testing::IsEmpty;
using Testing::Refusal;

namespace {

using TcpThread = Testing::NetWorld;

// Puts the length in front in four bytes, the highest first: a payload of 8188 bytes gets 0, 0,
// 1F, FC. The length counts the payload without the prefix.
std::string Framed(const std::string& payload) {
    const std::size_t n = payload.size();
    return std::string{char(n >> 24), char(n >> 16), char(n >> 8), char(n)} + payload;
}

// An opcode takes four bytes of the payload, so the greeting's four-byte body makes a length of 8.
// A class that is not registered goes out with opcode 0, and -1 as four FF bytes. Sending a bare
// body without an opcode writes none at all, and its length is 4.
TEST_F(TcpThread, EverySendFormGoesOutFramedInOrderWithTheNextUpdate) {
    Opcodes().Register(258, MessageTypeOf<sample::Greeting>());
    ConnectTcp();
    GameMessage<sample::Greeting> greeting;
    greeting.body.set_name("Al");
    session->Send(greeting);
    session->Send(GameMessage<sample::GreetingReply>());
    session->Send(-1, greeting.body);
    session->Send(greeting.body);
    SendRaw("hello");
    EXPECT_EQ(peer.Available(), 0U);

    const auto expected =
        "\0\0\0\x08"
        "\0\0\x01\x02"
        "\x12\x02"
        "Al"
        "\0\0\0\x04"
        "\0\0\0\0"
        "\0\0\0\x08"
        "\xFF\xFF\xFF\xFF"
        "\x12\x02"
        "Al"
        "\0\0\0\x04"
        "\x12\x02"
        "Al"
        "\0\0\0\x05"
        "hello"s;
    EXPECT_EQ(peer.Read(expected.size()), expected);
}

TEST_F(TcpThread, AMessageTakesItsOpcodeFromWhicheverEntityHoldsTheNetworkThen) {
    Opcodes().Register(258, MessageTypeOf<sample::Greeting>());
    ConnectTcp();
    const GameMessage<sample::Greeting> greeting;
    const auto other = std::make_shared<Entity>();
    network->SetOwner(other.get());
    EXPECT_EQ(FailureOf([&] { session->Send(greeting); }), "The network's entity has no OpcodeTypeComponent");
    other->AddComponent<OpcodeTypeComponent>()->Register(7, greeting.Type());
    session->Send(greeting);
    // The message sent under the other owner has not left yet, but it keeps opcode 7: the opcode
    // is looked up at the send, not when the bytes go out. The refused send before it puts nothing
    // on the wire.
    network->SetOwner(&entity);
    session->Send(greeting);
    entity.Update();
    EXPECT_EQ(peer.Read(16),
              "\0\0\0\x04"
              "\0\0\0\x07"
              "\0\0\0\x04"
              "\0\0\x01\x02"s);
}

TEST_F(TcpThread, WhatIsSentBeforeTheConnectionWaitsForIt) {
    session = network->Create("127.0.0.1", peer.Port(), nullptr, [&](bool ok) { connects.push_back(ok); });
    SendRaw("early");
    entity.Update();
    session->Start();
    // A second start must neither connect again nor report twice; `connects` holds one entry in
    // the end.
    session->Start();
    peer.Accept();
    EXPECT_EQ(peer.Read(9), "\0\0\0\5early"s);
    EXPECT_THAT(connects, ElementsAre(true));
    EXPECT_EQ(session->RemoteAddress()->ToString(), peer.Address());
}

TEST_F(TcpThread, AStreamCutAtAnyPlaceGivesTheSamePayloads) {
    ConnectTcp();
    std::vector<std::string> sent;
    std::string wire;
    // The sizes place frames on and around the 8192-byte chunks. The first three take 5, 9 and
    // 8178 bytes with their prefixes, so the third ends exactly at 8192.
    for (const std::size_t size : {1, 5, 8174, 4, 8188, 8192, 3, 20'000, 140'000, 2}) {
        wire += Framed(sent.emplace_back(Pattern(size)));
    }
    // The fixed seed gives the same cuts in each run, so a failure can be repeated.
    std::mt19937 random(7);
    for (std::size_t at = 0; at < wire.size();) {
        // The first 20 bytes go one at a time, which splits the first three prefixes at each of
        // their bytes.
        const std::size_t piece = at < 20 ? 1 : 1 + random() % 5000;
        peer.Write(std::string_view(wire).substr(at, piece));
        at += piece;
        int updates = 0;
        // Lets a few updates pass between pieces, so that the client meets the cut instead of
        // finding the pieces joined.
        Until([&] { return ++updates > 2; });
    }
    Until([&] { return payloads.size() == sent.size(); });
    // Compared inside `EXPECT_TRUE` so that a failure does not print the large payloads.
    EXPECT_TRUE(payloads == sent);
}

TEST_F(TcpThread, APrefixThatMeetsTheEndOfAChunkGoesOutWhole) {
    for (const int width : {4, 2}) {
        Use(NetworkProtocol::TCP, width);
        const auto prefixed = [width](const std::string& payload) {
            const std::string four = Framed(payload);
            // Drops the high bytes of the length: with width 2, "hello" gets 0, 5.
            return four.substr(4 - width);
        };
        for (std::size_t room = 0; room <= 5; ++room) {
            ConnectTcp();
            // The first frame fills 8192 - room bytes with its prefix, so the next prefix finds
            // `room` bytes left in the chunk. With width 4, rooms 1 to 3 split it, 0 moves it to
            // the next chunk, 4 just fits, and 5 leaves a byte for the payload. A new connection
            // for each room starts with an empty buffer.
            const std::string first = Pattern(8192 - width - room);
            SendRaw(first);
            SendRaw("hello");
            const std::string expected = prefixed(first) + prefixed("hello");
            EXPECT_TRUE(peer.Read(expected.size()) == expected) << "width " << width << ", room " << room;
        }
    }
}

TEST_F(TcpThread, TheLargestPayloadsPassAndALargerOneIsNotSent) {
    ConnectTcp();
    EXPECT_EQ(FailureOf([&] { SendRaw(Pattern(1'048'561)); }), "send packet too large: 1048561");
    const std::string largest = Pattern(1'048'560);
    constexpr int kMoreThanTheSocketTakes = 12;
    for (int i = 0; i < kMoreThanTheSocketTakes; ++i) SendRaw(largest);
    // 1,048,560 is 0FFFF0 in hexadecimal. With twelve such frames waiting, the socket takes them
    // in parts, and a send that resumes at the wrong place would shift the bytes compared here.
    for (int i = 0; i < kMoreThanTheSocketTakes; ++i) EXPECT_TRUE(peer.Read(1'048'564) == "\0\x0F\xFF\xF0"s + largest);

    // The limit for receiving is twice the one for sending: 1FFFE0 is 2,097,120.
    peer.Write("\0\x1F\xFF\xE0"s + Pattern(2'097'120));
    Until([&] { return !payloads.empty(); });
    EXPECT_TRUE(payloads[0] == Pattern(2'097'120));
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(TcpThread, ALengthOutOfRangeEndsReceiving) {
    for (const auto& [prefix, length] :
         {std::pair{"\0\0\0\0"s, "0"}, {"\0\x1F\xFF\xE1"s, "2097121"}, {"\xFF\xFF\xFF\xFF"s, "4294967295"}}) {
        payloads.clear();
        ConnectTcp();
        // The frame before the bad length is still delivered, and the one after it is not, since
        // nothing tells where the next frame would begin. The length is read as unsigned: four FF
        // bytes are 4,294,967,295, not -1.
        peer.Write(Framed("before") + prefix + Framed("after"));
        EXPECT_EQ(NextError(), 100002);
        EXPECT_THAT(payloads, ElementsAre("before"));
        EXPECT_EQ(
            log.Count("ip: " + peer.Address() + " FormatError: recv packet size error, 可能是外网探测端口: " + length),
            1);
    }
}

TEST_F(TcpThread, ThePrefixMayBeTwoBytesWideAndNoOtherWidth) {
    Use(NetworkProtocol::TCP, 2);
    ConnectTcp();
    EXPECT_EQ(FailureOf([&] { SendRaw(Pattern(65'536)); }), "send packet too large: 65536");
    SendRaw("hello");
    EXPECT_EQ(peer.Read(7), "\0\5hello"s);
    // 65,535 is the most that two bytes can express, and it passes. The zero length behind it is
    // what ends receiving.
    peer.Write("\xFF\xFF" + Pattern(65'535) + "\0\0"s);
    EXPECT_EQ(NextError(), 100002);
    EXPECT_TRUE(payloads == std::vector{Pattern(65'535)});
    EXPECT_TRUE(log.Has("recv packet size error:, 可能是外网探测端口: 0"));

    Use(NetworkProtocol::TCP, 3);
    ConnectTcp();
    // A width of 3 is accepted when the network is built, and refused by the first send and the
    // first receive.
    EXPECT_EQ(FailureOf([&] { SendRaw("hello"); }), "packet size must be 2 or 4!");
    peer.Write("\0\0\1x"s);
    EXPECT_EQ(NextError(), 100002);
    EXPECT_TRUE(log.Has("packet size byte count must be 2 or 4!"));
}

TEST_F(TcpThread, FailuresAreCodesAndLeaveTheSessionToItsCreator) {
    ConnectTcp();
    peer.Close();
    EXPECT_EQ(NextError(), 100001);
    // The first write draws a reset, and the next would raise a signal.
    Until([&] {
        // The session is not disposed by its error, so it can go on sending. The close was the
        // first entry in `errors`, and the failed write adds the second.
        SendRaw("anyone?");
        return errors.size() == 2;
    });
    EXPECT_THAT(NextError(), testing::AnyOf(10054, 10058));

    ConnectTcp();
    peer.Reset();
    EXPECT_EQ(NextError(), 10054);

    peer.StopListening();
    connects.clear();
    Create(peer.Address());
    session->Start();
    EXPECT_EQ(NextError(), 10061);
    EXPECT_THAT(connects, ElementsAre(false));
    EXPECT_EQ(session->Error(), 10061);
    // The three sessions made here have all failed, and the network still holds them until
    // somebody removes them.
    EXPECT_EQ(network->Count(), 3U);
}

TEST_F(TcpThread, AnAddressIsNumericAndEndsInAPort) {
    // A host name, a missing or empty port, ports on either side of the range and an empty host
    // are refused before a session is registered.
    for (const char* address : {"localhost:9000", "10.0.0.1", "10.0.0.1:", "10.0.0.1:65536", "10.0.0.1:-1", ":80"}) {
        EXPECT_THROW(Create(address), Error) << address;
    }
    EXPECT_EQ(network->Count(), 0U);
}

TEST_F(TcpThread, AFailingOrMissingHandlerCostsOnlyItsPayload) {
    ConnectTcp();
    // The handler replaces itself and then throws, using a capture of its own, so the dispatcher
    // has to keep the running function alive until it returns. "a" is lost to the exception, "b"
    // reaches the replacement, and "c" finds no handler.
    Handler() = [&, note = "a capture that is read after it was replaced"s](Session&, int, MemoryStream*) {
        Handler() = [&](Session& from, int, MemoryStream* payload) {
            Handler() = nullptr;
            const std::string text(AsText(payload->View()));
            EXPECT_EQ(&from, session.get());
            SendRaw("got " + text);
        };
        throw Error(note);
    };
    peer.Write(Framed("a") + Framed("b") + Framed("c"));
    EXPECT_EQ(peer.Read(9), Framed("got b"));
    EXPECT_THAT(log.Errors(),
                ElementsAre(testing::HasSubstr("a capture that"), testing::HasSubstr("No message handler")));
}

TEST_F(TcpThread, WhateverAReaderThrowsCostsOnlyItsPayload) {
    // Uses the channel without a session, so the exception meets the channel's own handling and
    // not the dispatcher's.
    const auto channel = network->Service->ConnectChannel(peer.Address());
    std::vector<std::string> read;
    channel->ReadCallback.Subscribe([&](MemoryStream& payload) {
        read.emplace_back(AsText(payload.View()));
        if (read.size() == 1) throw Refusal();
    });
    channel->Start();
    peer.Accept();
    peer.Write(Framed("a") + Framed("b"));
    Until([&] { return read.size() == 2; });
    EXPECT_THAT(read, ElementsAre("a", "b"));
    EXPECT_THAT(log.Errors(), ElementsAre("[E-SYSTEM] Unknown failure"));
}

TEST_F(TcpThread, AnErrorCallbackThatThrowsAnythingLeavesTheOtherChannelsSending) {
    // The second peer waits through the same `Until`, so both connections are driven by the same
    // updates.
    Testing::Peer other([this](const std::function<bool()>& done) { Until(done); });
    const auto quiet = network->Create(other.Address(), nullptr, nullptr);
    quiet->Start();
    other.Accept();
    session = network->Create(
        peer.Address(),
        [&](int error) {
            errors.push_back(error);
            // The close reports 100001 and must pass quietly, so that the throw comes from the
            // failed send, in the middle of an update that still has the other channel's bytes to
            // send.
            if (error != 100001) throw Refusal();
        },
        [&](bool ok) { connects.push_back(ok); });
    session->Start();
    peer.Accept();
    Until([&] { return !connects.empty(); });
    peer.Close();
    EXPECT_EQ(NextError(), 100001);

    // The send that fails is the first that the pump starts in its update.
    std::string sent;
    Until([&] {
        SendRaw("anyone?");
        Engine::MemoryStream stream;
        stream.Write(AsBytes("b"));
        quiet->Send(stream);
        // The number of rounds until the write fails varies, so the expected bytes are collected
        // along the way.
        sent += Framed("b");
        return errors.size() == 2;
    });
    EXPECT_EQ(other.Read(sent.size()), sent);
    EXPECT_TRUE(log.Has("Unknown failure"));
}

TEST_F(TcpThread, AHandlerMayDisposeItsSessionChannelOrNetwork) {
    const std::function<void()> disposals[] = {
        [&] { std::exchange(session, nullptr)->Dispose(); },
        [&] { network->Service->Dispose(); },
        [&] { Use(NetworkProtocol::TCP); },
    };
    for (const auto& dispose : disposals) {
        // The previous round may have disposed the service or the session, so each round gets a
        // new network.
        Use(NetworkProtocol::TCP);
        ConnectTcp();
        payloads.clear();
        Handler() = [&](Session&, int, MemoryStream* payload) {
            dispose();
            // The payload is read after the disposal on purpose: the stream has to stay valid
            // until the handler returns. The second frame is in the same write, and must be
            // dropped even if it has been received already.
            payloads.emplace_back(AsText(payload->View()));
        };
        peer.Write(Framed("first") + Framed("second"));
        EXPECT_EQ(peer.ReadToEnd(), "");
        EXPECT_THAT(payloads, ElementsAre("first"));
    }
    EXPECT_THAT(errors, IsEmpty());
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(TcpThread, AHandlerMayReplaceTheDispatcherThatCallsIt) {
    ConnectTcp();
    std::vector<std::string> later;
    Handler() = [&, note = "read after the replacement: "s](Session&, int, MemoryStream* payload) {
        const auto next = std::make_shared<GameMessageDispatcher>();
        next->handler = [&](Session&, int, MemoryStream* sent) { later.emplace_back(AsText(sent->View())); };
        // The old dispatcher loses the network's reference while its handler runs, and `note` is
        // read after that, so the caller must hold on to it. The next payload goes to the new
        // dispatcher.
        network->SetMessageDispatcher(next);
        payloads.push_back(note + std::string(AsText(payload->View())));
    };
    peer.Write(Framed("first") + Framed("second"));
    Until([&] { return !later.empty(); });
    EXPECT_THAT(payloads, ElementsAre("read after the replacement: first"));
    EXPECT_THAT(later, ElementsAre("second"));
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(TcpThread, ASessionLostWithoutDisposalHearsNothingMore) {
    Use(NetworkProtocol::TCP);
    ConnectTcp();
    // The next network is prepared outside the handler, so that the handler itself just swaps it
    // in.
    const auto next = std::make_shared<GameNetworkComponent>();
    next->SetOwner(&entity);
    next->Build();
    next->Build(NetworkProtocol::TCP, 4);
    Handler() = [&](Session&, int, MemoryStream* payload) {
        payloads.emplace_back(AsText(payload->View()));
        // The network, its service and the session go undisposed; the channel lives on until its read ends.
        session = nullptr;
        Use(next);
    };
    peer.Write(Framed("first") + Framed("second"));
    EXPECT_EQ(peer.ReadToEnd(), "");
    EXPECT_THAT(payloads, ElementsAre("first"));
}

TEST_F(TcpThread, DisposalWhileConnectingReportsFalse) {
    Create(peer.Address());
    session->Start();
    // No update runs between the start and this disposal, so the attempt is still open. It ends
    // through the connect callback with false, and the error callback stays silent.
    std::exchange(session, nullptr)->Dispose();
    Until([&] { return !connects.empty(); });
    EXPECT_THAT(connects, ElementsAre(false));
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(TcpThread, APeerThatNeverStopsCannotHoldAnUpdate) {
    ConnectTcp();
    const std::string frame = Framed(Pattern(8188));
    std::size_t written = 0;
    // Fills the socket until it takes no more. `written % frame.size()` goes on inside the frame
    // where the last write stopped, so the stream stays well formed.
    const auto refill = [&] {
        while (const std::size_t count = peer.TryWrite(std::string_view(frame).substr(written % frame.size()))) {
            written += count;
        }
    };
    int thisUpdate = 0;
    Handler() = [&](Session&, int, MemoryStream*) {
        // The handler refills the socket, so data never runs out by itself. If an update did not
        // stop, this check would fail at 2000 payloads and end the refilling with it.
        ASSERT_LT(++thisUpdate, 2000);
        refill();
    };
    refill();
    // The largest payload takes 256 receives, and an update has room for it each time.
    int fullUpdates = 0;
    // Each check takes the count since the last one and sets it back to 0. A frame is 8192 bytes,
    // one receive's worth, so more than 256 of them show that the update had room for the largest
    // payload. A failed assertion ends the wait too.
    Until([&] { return (fullUpdates += std::exchange(thisUpdate, 0) > 256) == 3 || HasFailure(); });
}

TEST_F(TcpThread, OnceWarmNothingIsAllocatedForEachMessage) {
    ConnectTcp();
    GameMessage<sample::Greeting> message;
    message.body.set_name(std::string(62, 'x'));
    int received = 0;
    Handler() = [&](Session&, int, MemoryStream*) { ++received; };
    std::size_t allocations = 0;
    for (int round = 0; round < 2; ++round) {
        // This assigns rather than adds, so the first round, which grows the buffers and pools, is
        // left out and the second one alone is judged.
        allocations = Testing::CountAllocations([&] {
            for (int i = 0; i < 500; ++i) session->Send(message);
            entity.Update();
        });
        received = 0;
        // A frame is 72 bytes: 4 of prefix, 4 of opcode, 2 of tag and length, and 62 characters.
        // The peer's own strings are allocated outside the counted part.
        peer.Write(peer.Read(500 * 72));
        while (received < 500) allocations += Testing::CountAllocations([&] { entity.Update(); });
    }
    EXPECT_LT(allocations, 20U);
}

TEST(TcpThreadAtExit, OpenConnectionsLetTheProcessEnd) {
    const auto exitWithConnections = [] {
        // Static, so that the peer is destroyed during `std::exit`, while the connections are
        // open; `std::exit` does not destroy automatic objects.
        static Testing::Peer peer([](const auto& done) {
            while (!done()) NetEntity::Instance().Update();
        });
        NetEntity::Instance().Build();
        NetEntity::Instance().gameNetworkComponent->Create(peer.Address(), nullptr, nullptr)->Start();
        peer.Accept();
        static const auto other = ComponentFactory::CreateWithOwner<NetworkComponent>(
            &NetEntity::Instance(), NetworkProtocol::WebSocket, 4, false);
        other->Create("wss://" + peer.Address(), nullptr, nullptr);
        std::exit(0);
    };
    // The death test runs this in a child process, and the pattern also demands that nothing is
    // written to standard error.
    EXPECT_EXIT(exitWithConnections(), testing::ExitedWithCode(0), "^$");
}

TEST(CircularBuffer, KeepsTheOrderAcrossChunksAndRefusesWhatDoesNotFit) {
    TCP::CircularBuffer buffer;
    MemoryStream in;
    MemoryStream out;
    // 251 does not divide 8192, so chunks that were swapped or repeated would not compare equal.
    for (int i = 0; i < 20'000; ++i) in.Claim(1)[0] = static_cast<std::uint8_t>(i % 251);
    in.SetPosition(0);

    // One asynchronous write takes at most a chunk, so 20,000 - 8192 = 11,808 bytes stay in `in`
    // for the write below.
    EXPECT_EQ(buffer.WriteAsync(in).Result(), 8192U);
    buffer.ReadAsync(out).Result();
    EXPECT_EQ(buffer.Length(), 0);
    buffer.First();
    EXPECT_EQ(buffer.Length(), 0) << "A chunk that is added to an empty buffer holds nothing";

    buffer.Write(in);
    // Reading into a stream is all or nothing: the refused read takes no bytes, as the reads below
    // still find all 11,808.
    EXPECT_EQ(FailureOf([&] { buffer.Read(out, 11'809); }), "bufferList length < count, 11808 11809");
    buffer.Read(out, 11'805);
    std::array<std::uint8_t, 8> rest{};
    // Offset 2 and count 7 would end at 9, past the array's 8. With count 6 the range fits, and
    // the read gives the 3 bytes that are left instead of failing.
    EXPECT_EQ(FailureOf([&] { buffer.Read(rest, 2, 7); }), "bufferList length < coutn, buffer length: 8 2 7");
    EXPECT_EQ(buffer.Read(rest, 2, 6), 3U);
    out.Write(ByteView(rest).subspan(2, 3));
    EXPECT_TRUE(AsText(out.View()) == AsText(in.View()));
}

TEST(CircularBuffer, LendsItsChunksForOneCallToTheSystemEachWay) {
    TCP::CircularBuffer buffer;
    buffer.Write(std::vector<std::uint8_t>(8000, 7), 0, 8000);  // The room left in the first chunk is 192 bytes.
    std::array<std::span<std::uint8_t>, 4> room;
    ASSERT_EQ(buffer.Writable(room), 4U);
    EXPECT_EQ(room[0].size(), 192U);
    EXPECT_EQ(room[1].size(), 8192U);
    const std::size_t received = 192 + 8192 + 100;
    for (std::size_t i = 0, at = 0; i < room.size(); ++i) {
        for (std::uint8_t& byte : room[i]) byte = static_cast<std::uint8_t>(at++ % 251);
    }
    // The loop filled the lent spans completely, but just the committed 8484 bytes count; the rest
    // of the third and the whole fourth chunk stay unused.
    buffer.Commit(received);
    EXPECT_EQ(buffer.Length(), 8000 + received);

    // Removes the first write, so the readable pieces begin in the middle of the first chunk: 192,
    // 8192 and 100 bytes.
    buffer.Consume(8000);
    std::array<ByteView, 8> pieces;
    ASSERT_EQ(buffer.Readable(pieces), 3U) << "Only the chunks that were filled hold bytes";
    std::vector<std::uint8_t> read;
    for (std::size_t i = 0; i < 3; ++i) read.insert(read.end(), pieces[i].begin(), pieces[i].end());
    ASSERT_EQ(read.size(), received);
    for (std::size_t at = 0; at < read.size(); ++at) ASSERT_EQ(read[at], at % 251) << at;

    buffer.Consume(received - 1);
    EXPECT_EQ(buffer.Length(), 1);
    EXPECT_EQ(FailureOf([&] { buffer.Consume(2); }), "2 bytes can't be consumed");
}

}  // namespace
