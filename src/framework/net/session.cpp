#include "framework/net/session.h"

#include "engine/base/errors.h"
#include "engine/base/format.h"
#include "framework/core/logs/log.h"
#include "framework/core/utils/byte_helper.h"
#include "framework/net/channels/error_code.h"
#include "framework/net/entity/entity.h"
#include "framework/net/entity/id_generater.h"
#include "framework/net/messages/error_response.h"
#include "framework/net/messages/opcode_type_component.h"
#include "framework/net/network_component.h"
#include "framework/net/tcp/packet_parser.h"

using namespace Framework;
using Engine::CancellationToken;
using Engine::Format;
using Engine::MemoryStream;
using Engine::ProtoMessage;
using Engine::Task;
using NetMessage::Network::AChannel;

namespace NetMessage {
namespace {

std::uint32_t lastRpcId = 0;

/// Marks a task's failure as heard.
void Observe(const Task<Session::Answer>& task) {
    try {
        task.Result();
    } catch (...) {  // NOLINT(bugprone-empty-catch): hearing it is all.
    }
}

}  // namespace

std::int32_t Session::RpcId() { return static_cast<std::int32_t>(lastRpcId); }
void Session::SetRpcId(std::int32_t rpcId) { lastRpcId = static_cast<std::uint32_t>(rpcId); }

void Session::OnBuild(std::shared_ptr<AChannel> channel, ErrorCallback errorCallback, ConnectCallback connectCallback) {
    if (!channel) throw Engine::MissingArgumentError("channel");
    id_ = IdGenerater::GenerateInstanceId();
    KeepWhileInUse(std::exchange(channel_, std::move(channel)));  // Built anew inside a send, which goes on with it.
    requestCallback_.Clear();
    if (errorCallback) {
        channel_->ErrorCallback.Subscribe([report = std::move(errorCallback)](AChannel&, int error) { report(error); });
    }
    channel_->ConnectCallback.Subscribe(std::move(connectCallback));
    // A handler may drop the last reference to this session: nothing after its dispatch touches the session.
    reading_ = channel_->ReadCallback.Subscribe([this](MemoryStream& stream) { OnRead(stream); });
}

void Session::Dispose() {
    if (IsDisposed()) return;
    const auto self = Share(this);
    KeepWhileInUse(self);
    Component::Dispose();
    if (NetworkComponent* network = Network()) network->Remove(id_);
    const auto channel = channel_;  // A waiter may recycle this session and build it anew.
    if (!channel) return;
    auto pending = std::exchange(requestCallback_, {});
    for (auto& [rpcId, request] : pending) {
        const auto response = std::make_shared<ErrorResponse>();
        response->SetError(channel->Error());
        if (const std::string failure = request.judge(*response); failure.empty()) {
            request.source.SetResult(response);
        } else {
            request.source.SetFailure(std::make_exception_ptr(Engine::IoError(failure)));
        }
    }
    channel->Dispose();
}

void Session::OnOwnerChanged() { network_ = GetOwner<NetworkComponent>(); }

void Session::Start() { Channel().Start(); }

// Each send form marks the session in use to its end: game code runs inside it (the message, the packer, the channel's
// error callback).

void Session::Send(const IMessage& message) {
    const InUse inUse(*this);
    const std::int64_t sending = BeginSend();
    const Engine::MessageType type = message.Type();
    const ProtoMessage& body = message.Body();
    ThrowIfEnded(sending);  // The message is the game's, and the network may have gone with the session.
    const OpcodeTypeComponent* opcodes = RequireNetwork().Opcodes();
    if (opcodes == nullptr) throw Engine::MissingReferenceError("The network's entity has no OpcodeTypeComponent");
    Transmit(sending, opcodes->GetOpcode(type), body, TCP::Packet::MessageIndex);
}

void Session::Send(std::int32_t opcode, const ProtoMessage& message) {
    const InUse inUse(*this);
    Transmit(BeginSend(), opcode, message, TCP::Packet::MessageIndex);
}

void Session::Send(const ProtoMessage& message) {
    const InUse inUse(*this);
    Transmit(BeginSend(), 0, message, 0);
}

void Session::Send(MemoryStream& stream) {
    const InUse inUse(*this);
    ThrowIfDisposed();
    stream.SetPosition(0);
    Channel().Send(stream);
}

void Session::Transmit(std::int64_t sending, std::int32_t opcode, const ProtoMessage& message, std::size_t headerSize) {
    const auto& packer = RequireNetwork().MessagePacker();
    if (!packer) throw Engine::MissingReferenceError("The network has no MessagePacker");
    // A packer that disposes the session has the channel release its stream, and may still write its body there.
    const AChannel::StreamLoan loan(Channel());
    MemoryStream& stream = loan.Stream();
    stream.SetLength(headerSize);
    stream.SetPosition(headerSize);
    packer->SerializeTo(message, stream);
    ThrowIfEnded(sending);
    RequireNetwork();  // Nor does a session whose network the packer let go send any more.
    if (headerSize != 0) ByteHelper::WriteTo(stream.Buffer(), TCP::Packet::OpcodeIndex, opcode);
    stream.SetPosition(0);
    Channel().Send(stream);
}

Task<Session::Answer> Session::Call(const IRequest& request, const CancellationToken& token) {
    const InUse inUse(*this);  // The request's body is the game's.
    return SendRequest(request, token, [name = Engine::Proto::FullName(request.Body())](const IResponse& response) {
        if (!ErrorCode::IsRpcNeedThrowException(response.Error())) return std::string();
        return Format("Rpc Error: {0} {1}", name, response.Error());
    });
}

Task<Session::Answer> Session::CallWithoutException(const IRequest& request, const CancellationToken& token) {
    const InUse inUse(*this);
    return SendRequest(request, token, [](const IResponse& response) {
        if (dynamic_cast<const ErrorResponse*>(&response) == nullptr) return std::string();
        return Format("session close, errorcode: {0} {1}", response.Error(), response.Message());
    });
}

// Its caller marks the session in use.
Task<Session::Answer> Session::SendRequest(const IRequest& request, const CancellationToken& token, Judge judge) {
    const auto rpcId = static_cast<std::int32_t>(++lastRpcId);
    const Engine::CompletionSource<Answer> source;
    // Entered first: sending may report an error whose callback disposes the session, which has to answer this too.
    if (!requestCallback_.Add(rpcId, {std::move(judge), source})) {
        throw Engine::InvalidOperationError(Format("The request id {0} is still pending", rpcId));
    }
    try {
        Send(request);
    } catch (...) {
        ForgetRequest(rpcId);
        // Game code that disposed the session inside the send had the entry answered; the caller gets the refusal
        // instead of the task, so nobody is left to hear of its failure.
        if (source.IsDone()) Observe(source.GetTask());
        throw;
    }
    auto cancellation = token.OnCancel([this, rpcId] { ForgetRequest(rpcId); });
    if (Request* pending = requestCallback_.Find(rpcId)) pending->cancellation = std::move(cancellation);
    return source.GetTask();
}

void Session::ForgetRequest(std::int32_t rpcId) {
    Request* pending = requestCallback_.Find(rpcId);
    if (pending == nullptr) return;
    // Dropping the source destroys its waiters, and with them perhaps this session: that comes last.
    const Request forgotten = std::move(*pending);
    requestCallback_.Remove(rpcId);
}

void Session::OnRead(MemoryStream& stream) {
    try {
        const NetworkComponent::Dispatching dispatching;
        IMessageDispatcher* dispatcher = RequireNetwork().MessageDispatcher().get();
        if (dispatcher == nullptr) throw Engine::MissingReferenceError("The network has no MessageDispatcher");
        dispatcher->Dispatch(*this, 0, &stream);
    } catch (...) {
        Log::System().E(Engine::DescribeCurrentFailure());
    }
}

void Session::InUse::Release(Session& session) { const auto kept = std::exchange(session.kept_, {}); }

void Session::RefuseDisposed() { throw Engine::InvalidOperationError("session已经被Dispose了"); }
void Session::RefuseUnbuilt() { throw Engine::InvalidOperationError("The session is not built"); }
void Session::RefuseNetworkless() { throw Engine::MissingReferenceError("The session belongs to no network"); }

}  // namespace NetMessage
