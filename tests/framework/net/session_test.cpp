/*
 * Drives sessions, their pending calls, the dispatcher, the opcode table, the packer and the
 * message pool through the `NetWorld` fixture, with a scripted loopback peer at the other end. A
 * test makes a session with `Create`, or with `ConnectTcp` when bytes must travel, and then sends,
 * disposes or dispatches on it. Much of it concerns reentrancy: game code that runs inside a send,
 * a disposal or a dispatch ends the session, its last reference or its network, and the operation
 * under way must still end in a defined way. Callbacks share the fixture's `session` with the
 * test, so clearing it there changes what the test sees next.
 */
#include "framework/core/utils/dumper.h"
#include "framework/net/entity/object_pool.h"
#include "framework/net/message_dispatcher_component.h"
#include "framework/net/messages/error_response.h"
#include "framework/net/messages/message_pool.h"
#include "framework/net/messages/protobuf_packer.h"
#include "net_world.h"

using namespace Engine;
using namespace NetMessage;
using namespace std::string_literals;
using sample::Greeting;
using sample::GreetingReply;
using testing::ElementsAre;
using Testing::FailureOf;
using Testing::Refusal;

namespace {

// Begins with a session that has a channel to the peer but is not started, which is enough for
// tests about pending calls and refusals.
struct SessionThread : Testing::NetWorld {
    SessionThread() { Create(peer.Address()); }

    GameRequest<Greeting> request;
};

using Messages = Testing::NetWorld;

TEST_F(SessionThread, ACallIsSentUnchangedAndNoResponseEndsIt) {
    const auto other = session;
    ConnectTcp();
    // The id counter is shared between sessions: this call takes 1, so the next one, on another
    // session, takes 2. That holds if the counter stands at 0 when the test begins.
    other->Call(request).Forget();
    const auto call = session->Call(request);
    EXPECT_EQ(Session::RpcId(), 2);
    // Length 4, opcode 0 and an empty body: the id that the call took is not written into the
    // request.
    EXPECT_EQ(peer.Read(8), "\0\0\0\4\0\0\0\0"s);
    // The body 8, 2 is field 1 with the value 2, the id that a response to the second call would
    // carry. It arrives as an ordinary payload, and the call stays pending.
    peer.Write("\0\0\0\6\0\0\0\0\x08\x02"s);
    Until([&] { return !payloads.empty(); });
    EXPECT_FALSE(call.IsDone());
}

// What a pending `Call` gives depends on the error that the session holds: 100001 and 200000 make
// `Result` throw, while 0 and 200001 give an `ErrorResponse` that carries the number.
// `CallWithoutException` throws for all four, in spite of its name.
TEST_F(SessionThread, DisposalAnswersPendingCallsByTheChannelsError) {
    for (const auto& [error, failure] : {std::pair{0, ""},
                                         {100001, "Rpc Error: sample.Greeting 100001"},
                                         {200000, "Rpc Error: sample.Greeting 200000"},
                                         {200001, ""}}) {
        Create(peer.Address());
        const auto call = session->Call(request);
        const auto quiet = session->CallWithoutException(request);
        // The error has to be set before the removal, because the removal is what answers both
        // calls.
        session->SetError(error);
        network->Remove(session->Id());
        EXPECT_EQ(FailureOf([&] { EXPECT_EQ(dynamic_cast<ErrorResponse&>(*call.Result()).Error(), error); }), failure);
        EXPECT_EQ(FailureOf([&] { quiet.Result(); }), "session close, errorcode: " + std::to_string(error) + " ");
        // An empty expected text means that the call gave a response instead of throwing.
        if (*failure == 0) {  // Game logic may write down what it got.
            EXPECT_EQ(Utils::Dumper::DumpAsString(call.Result()),
                      "<ErrorResponse>{Error:" + std::to_string(error) + ", Message:\"\", RpcId:0, }");
        }
    }
}

// Disposal resumes the waiting coroutines before it returns, in the order of their calls, and each
// of them disposes the same session again. The nested disposals must neither resume a waiter twice
// nor skip one.
TEST_F(SessionThread, WaitersGoOnOnceAndInOrderEvenIfTheyDisposeAgain) {
    std::vector<int> order;
    // The coroutine takes what it needs as parameters, which its frame keeps across the
    // suspension; captures would be read through the closure object.
    const auto wait = [](Task<Session::Answer> call, Session* from, std::vector<int>* done, int id) -> Task<> {
        co_await call;
        from->Dispose();
        done->push_back(id);
    };
    for (int id = 0; id < 3; ++id) wait(session->Call(request), session.get(), &order, id).Forget();
    const std::int64_t id = session->Id();
    EXPECT_EQ(network->Get(id), session);
    // The temporary pointer that `exchange` returns lives to the end of the statement, so the
    // waiters can use their raw pointer although the fixture's member is null already.
    std::exchange(session, nullptr).get()->Dispose();
    EXPECT_THAT(order, ElementsAre(0, 1, 2));
    EXPECT_EQ(network->Get(id), nullptr);
}

TEST_F(SessionThread, ACancelledCallOrOneThatCouldNotBeSentLeavesNoEntry) {
    const CancellationSource source;
    const auto cancelled = session->Call(request, source.Token());
    source.Cancel();
    // The token is cancelled before this call begins, so no later cancellation would remove an
    // entry that it made.
    const auto cancelledBefore = session->CallWithoutException(request, source.Token());
    // 2,000,000 characters exceed the largest payload that TCP sends, 1,048,560 bytes, so the
    // exception comes out of the call itself.
    request.body.set_name(std::string(2'000'000, 'x'));
    EXPECT_THROW(session->CallWithoutException(request).Forget(), ArgumentError);

    // Disposal answers whatever is still pending, which makes a leftover entry visible: a
    // cancelled call would be done, and the oversized one would fail unobserved.
    session->Dispose();
    EXPECT_FALSE(cancelled.IsDone());
    EXPECT_FALSE(cancelledBefore.IsDone());
    EXPECT_EQ(TakeUnhandled(), 0) << "An entry that was left would have failed with nobody to await it";
}

TEST_F(SessionThread, ADisposedSessionRefusesEverySendForm) {
    // This disposes the session as well, although the test still holds a reference to it.
    network->Dispose();
    const std::function<void()> forms[] = {
        [&] { session->Send(request); }, [&] { session->Send(1, request.body); },  [&] { session->Send(request.body); },
        [&] { SendRaw("x"); },           [&] { session->Call(request).Forget(); },
    };
    for (const auto& send : forms) EXPECT_EQ(FailureOf(send), "session已经被Dispose了");
    EXPECT_EQ(network->Count(), 0U);
    EXPECT_THROW(Create(peer.Address()), InvalidOperationError);
}

/// A packer of the game's own, which runs `after` once it has written a body, with the stream that it was given.
struct PackerThatCallsBack : ProtobufPacker {
    using ProtobufPacker::SerializeTo;
    // The body is written first, so `after` finds it complete and runs between packing and
    // sending. It must be set before a send, since calling an empty `std::function` throws.
    void SerializeTo(const Message& message, MemoryStream& stream) override {
        ProtobufPacker::SerializeTo(message, stream);
        after(stream);
    }
    std::function<void(MemoryStream&)> after;
};

/// A game request that runs `meanwhile` when the send asks for its class, or for its body.
struct RequestThatCallsBack : IRequest {
    // The callback may end the session, so a send has to check it again after asking for the
    // class, just as after `Body`.
    MessageType Type() const override {
        if (inType) meanwhile();
        return MessageTypeOf<Greeting>();
    }
    const ProtoMessage& Body() const override {
        if (!inType) meanwhile();
        return body;
    }
    std::int32_t RpcId() const override { return 0; }
    void SetRpcId(std::int32_t) override {}

    std::function<void()> meanwhile;
    bool inType = false;
    Greeting body;
};

TEST_F(SessionThread, ASessionThatTheGameDisposesDuringASendRefusesIt) {
    for (const bool inType : {false, true}) {
        RequestThatCallsBack message;
        message.inType = inType;
        // The fixture keeps its reference here, so the object outlives the send and just its state
        // changes.
        message.meanwhile = [&] { session->Dispose(); };
        EXPECT_EQ(FailureOf([&] { session->Send(message); }), "session已经被Dispose了");
        EXPECT_EQ(network->Count(), 0U);
        Create(peer.Address());
    }
}

TEST_F(SessionThread, ASessionThatItsPackerDisposesRefusesTheSendAndLeavesTheReleasedStreamAlone) {
    const auto packer = std::make_shared<PackerThatCallsBack>();
    packer->after = [&](MemoryStream& stream) {
        session->Dispose();
        // The disposal has released the stream by now, but the packer still holds the reference
        // that it was given and writes through it.
        stream.Write(AsBytes("written after the disposal"));
    };
    network->SetMessagePacker(packer);
    const std::function<void()> forms[] = {
        [&] { session->Send(request); },
        [&] { session->Send(1, request.body); },
        [&] { session->Send(request.body); },
        [&] { session->Call(request).Forget(); },
        [&] { session->CallWithoutException(request).Forget(); },
    };
    for (const auto& send : forms) {
        EXPECT_EQ(FailureOf(send), "session已经被Dispose了");
        EXPECT_EQ(network->Count(), 0U);
        Create(peer.Address());
    }
    // An entry left by a refused call would show up here as an unobserved failure.
    EXPECT_EQ(TakeUnhandled(), 0);
}

TEST_F(SessionThread, GameCodeThatLetsTheSessionGoDuringASendEndsTheSendAlone) {
    const auto letGo = [this] {
        // `last` holds the session through `Dispose` and lets it go at the end of the statement,
        // while the send is still running. A second run finds null and does nothing.
        if (const auto last = std::exchange(session, nullptr)) last->Dispose();
    };
    RequestThatCallsBack message;
    message.meanwhile = letGo;
    const auto packer = std::make_shared<PackerThatCallsBack>();
    network->SetMessagePacker(packer);
    using Form = std::function<void(Session&)>;
    const Form sendMessage = [&](Session& to) { to.Send(message); };
    const Form call = [&](Session& to) { to.Call(message).Forget(); };
    const Form callQuietly = [&](Session& to) { to.CallWithoutException(message).Forget(); };
    const Form sendBody = [&](Session& to) { to.Send(request.body); };
    const Form sendWithOpcode = [&](Session& to) { to.Send(9, request.body); };
    // Where the game lets go: 0 in the packer, 1 in the message's body, 2 in its class.
    const std::pair<int, std::vector<Form>> cases[] = {
        {0, {sendMessage, call, callQuietly, sendBody, sendWithOpcode}},
        {1, {sendMessage, call, callQuietly}},
        {2, {sendMessage, call, callQuietly}},
    };
    // The two forms that send a bare body have no message to ask for its class or body, so they
    // appear in case 0 alone.
    for (const auto& [where, forms] : cases) {
        packer->after = [&, where](MemoryStream&) {
            if (where == 0) letGo();
        };
        message.meanwhile = [&, where] {
            if (where != 0) letGo();
        };
        message.inType = where == 2;
        for (const Form& send : forms) {
            Create(peer.Address());
            Session& used = *session;  // As the game would hold it: its last reference goes during the send.
            // The id is read before the send, since `used` may refer to a dead object afterwards.
            const std::int64_t id = used.Id();
            EXPECT_EQ(FailureOf([&] { send(used); }), "session已经被Dispose了") << where;
            EXPECT_EQ(session, nullptr);
            EXPECT_EQ(network->Get(id), nullptr);
        }
    }
    EXPECT_EQ(TakeUnhandled(), 0);
}

TEST_F(SessionThread, HandlersOfAnOpcodeRunInOrderWhateverOneThrows) {
    auto& table = *entity.GetComponent<MessageDispatcherComponent>();
    std::vector<int> calls;
    const auto reply = std::make_shared<GreetingReply>();
    for (const int id : {1, 2, 3}) {
        table.RegisterHandler(7,
                              std::make_shared<MessageProxy>(nullptr, [&, id](Session&, const MessageObject& message) {
                                  EXPECT_EQ(std::get<std::shared_ptr<ProtoMessage>>(message), reply);
                                  calls.push_back(id);
                                  if (id == 1) throw Error("the first failed");
                                  if (id == 2) throw Refusal();
                              }));
    }
    GameMessageDispatcher().Dispatch2(*session, 7, reply);
    // 65,543 is 65,536 + 7: cut to 16 bits it would reach the handlers of 7, so the lookup has to
    // use the whole number.
    GameMessageDispatcher().Dispatch2(*session, 65'543, reply);
    EXPECT_THAT(calls, ElementsAre(1, 2, 3));
    EXPECT_THAT(log.Errors(), ElementsAre("[E-SYSTEM] Error: the first failed", "[E-SYSTEM] Unknown failure",
                                          "[E-SYSTEM]: 消息没有处理: 65543"));
}

TEST_F(SessionThread, APackerThatLetsTheNetworkGoOrRebuildsTheSessionEndsTheSendAlone) {
    const auto packer = std::make_shared<PackerThatCallsBack>();
    const auto written = AsBytes("written after the change");
    {  // The game lets go of a network of its own, with its last reference to the session.
        auto other = std::make_shared<GameNetworkComponent>();
        other->SetOwner(&entity);
        other->Build();
        other->SetMessagePacker(packer);
        auto lost = other->Create(peer.Address(), nullptr, nullptr);
        Session& used = *lost;
        // The session is dropped without being disposed, so the refusal names the lost network
        // instead. The callback captures locals of this block and is replaced before its next use.
        packer->after = [&](MemoryStream& stream) {
            lost = nullptr;
            other = nullptr;
            stream.Write(written);
        };
        EXPECT_EQ(FailureOf([&] { used.Send(1, request.body); }), "The session belongs to no network");
    }
    // The game disposes the session, recycles it, and has it built anew on another channel.
    network->SetMessagePacker(packer);
    packer->after = [&](MemoryStream& stream) {
        session->Dispose();
        NetworkHelper::ObjectPool().Recycle(session);
        Create(peer.Address());
        stream.Write(written);
    };
    Session& used = *session;
    // The pool gives the same object out again, so `used` is alive and not disposed when the
    // packer returns, yet it now serves another channel. The send must notice that its own session
    // ended, which `IsDisposed` no longer shows.
    EXPECT_EQ(FailureOf([&] { used.Send(1, request.body); }), "session已经被Dispose了");
    EXPECT_EQ(session.get(), &used);
    EXPECT_FALSE(used.IsDisposed());
    EXPECT_EQ(network->Get(used.Id()), session);
}

TEST_F(SessionThread, EachHandlerOfAnOpcodeGetsTheSessionThatAnEarlierOneLetGo) {
    auto& table = *entity.GetComponent<MessageDispatcherComponent>();
    std::vector<bool> disposed;
    for (int i = 0; i < 2; ++i) {
        table.RegisterHandler(7, std::make_shared<MessageProxy>(nullptr, [&](Session& from, const MessageObject&) {
                                  disposed.push_back(from.IsDisposed());
                                  if (const auto last = std::exchange(session, nullptr)) last->Dispose();
                              }));
    }
    // The first handler drops the test's reference, so the dispatch itself has to keep the session
    // alive until the second handler has run.
    GameMessageDispatcher().Dispatch2(*session, 7, std::make_shared<GreetingReply>());
    EXPECT_THAT(disposed, ElementsAre(false, true));
}

TEST_F(Messages, AnOpcodeAndAClassKeepTheirFirstPartner) {
    const MessageType greeting = MessageTypeOf<Greeting>();
    Opcodes().Register(7, greeting);
    EXPECT_THROW(Opcodes().Register(7, MessageTypeOf<GreetingReply>()), ArgumentError);
    // A taken opcode throws, but a class that already has an opcode is just logged. Opcode 8 then
    // has no class in `GetType`, while `GetInstance` still makes a greeting for it.
    Opcodes().Register(8, greeting);
    EXPECT_EQ(log.Count("Duplicate key"), 2);
    EXPECT_EQ(Opcodes().GetType(7), greeting);
    EXPECT_EQ(Opcodes().GetOpcode(greeting), 7);
    EXPECT_EQ(Opcodes().GetOpcode(MessageTypeOf<GreetingReply>()), 0);
    EXPECT_EQ(Opcodes().GetType(8), nullptr);
    EXPECT_EQ(Opcodes().GetInstance(8).GetTypeName(), "sample.Greeting");
    EXPECT_THROW(Opcodes().GetInstance(9), KeyNotFoundError);
    Opcodes().Register(9, MessageTypeOf<GreetingReply>());
    EXPECT_EQ(Opcodes().GetOpcode(MessageTypeOf<GreetingReply>()), 9);  // Asked for above, while it had none.
    Opcodes().Register(10, greeting);
    EXPECT_EQ(Opcodes().GetOpcode(nullptr), 0);
}

TEST_F(Messages, ThePackerMergesARangeOrTheRestOfAStreamAndRefusesMalformedBytes) {
    IMessagePacker& packer = *network->MessagePacker();
    // Four leading bytes to skip, then 8, 7 for field 1 with the value 7, and 1A, 2 for field 3
    // with the two characters of "hi".
    const Bytes payload = ToBytes("\0\0\3\xEA\x08\x07\x1A\2hi"s);
    MemoryStream stream;
    stream.Write(payload);
    stream.SetPosition(4);
    EXPECT_EQ(packer.SerializeTo(*packer.DeserializeFrom(MessageTypeOf<GreetingReply>(), stream)),
              ToBytes("\x08\x07\x1A\2hi"));

    GameResponse<GreetingReply> reply;
    reply.SetError(3);
    // The range covers the 8 and 7 alone. The id becomes 7 while the error 3 set before stays,
    // because bytes are merged into the body rather than replacing it.
    packer.DeserializeFrom(reply.body, payload, 4, 2);
    EXPECT_EQ(std::tuple(reply.RpcId(), reply.Error(), reply.Message()), std::tuple(7, 3, ""));

    // Five bytes from 4 cut the text after its "h", ten from 0 begin with a zero tag, which
    // protobuf refuses, and seven from 4 would end at 11, past the payload's 10 bytes.
    EXPECT_THROW(packer.DeserializeFrom(reply.body, payload, 4, 5), FormatError);
    EXPECT_THROW(packer.DeserializeFrom(reply.body, payload, 0, 10), FormatError);
    EXPECT_THROW(packer.DeserializeFrom(reply.body, payload, 4, 7), IndexError);
}

TEST_F(Messages, ThePoolReturnsTheOldestOfAClassAsItWasLeft) {
    MessagePool& pool = MessagePool::Instance();
    const auto first = pool.Fetch<Greeting>();
    first->set_name("kept");
    pool.Recycle(std::make_shared<GreetingReply>());
    pool.Recycle(first);
    pool.Recycle(std::make_shared<Greeting>());
    // The pool gives a class's messages first in, first out, and does not clear them, so whoever
    // fetches one must expect old field values.
    EXPECT_EQ(pool.Fetch<Greeting>()->name(), "kept");
    EXPECT_NE(pool.Fetch<Greeting>(), first);
}

TEST_F(Messages, AProtocolWithoutAServiceIsRefused) {
    EXPECT_EQ(FailureOf([&] { Use(NetworkProtocol::KCP); }), "not implement protocol KCP");
}

}  // namespace
