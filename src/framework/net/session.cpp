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

}  // namespace

std::int32_t Session::RpcId() { return static_cast<std::int32_t>(lastRpcId); }
void Session::SetRpcId(std::int32_t rpcId) { lastRpcId = static_cast<std::uint32_t>(rpcId); }

void Session::OnBuild(std::shared_ptr<AChannel> channel, ErrorCallback errorCallback, ConnectCallback connectCallback) {
    if (!channel) throw Engine::MissingArgumentError("channel");
    id_ = IdGenerater::GenerateInstanceId();
    channel_ = std::move(channel);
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

void Session::Send(const IMessage& message) {
    ThrowIfDisposed();
    NetworkComponent& network = RequireNetwork();
    const OpcodeTypeComponent* opcodes = network.Opcodes();
    if (opcodes == nullptr) throw Engine::MissingReferenceError("The network's entity has no OpcodeTypeComponent");
    Transmit(network, opcodes->GetOpcode(message.Type()), message.Body(), TCP::Packet::MessageIndex);
}

void Session::Send(std::int32_t opcode, const ProtoMessage& message) {
    ThrowIfDisposed();
    Transmit(RequireNetwork(), opcode, message, TCP::Packet::MessageIndex);
}

void Session::Send(const ProtoMessage& message) {
    ThrowIfDisposed();
    Transmit(RequireNetwork(), 0, message, 0);
}

void Session::Send(MemoryStream& stream) {
    ThrowIfDisposed();
    stream.SetPosition(0);
    Channel().Send(stream);
}

void Session::Transmit(const NetworkComponent& network, std::int32_t opcode, const ProtoMessage& message,
                       std::size_t headerSize) {
    const auto& packer = network.MessagePacker();
    if (!packer) throw Engine::MissingReferenceError("The network has no MessagePacker");
    ThrowIfDisposed();  // The game's message gave its opcode and body after the caller's check.
    AChannel& channel = Channel();
    MemoryStream& stream = channel.Stream();
    stream.SetLength(headerSize);
    stream.SetPosition(headerSize);
    packer->SerializeTo(message, stream);
    // A packer of the game's own may have disposed the session, and the stream went with its channel.
    ThrowIfDisposed();
    if (headerSize != 0) ByteHelper::WriteTo(stream.Buffer(), TCP::Packet::OpcodeIndex, opcode);
    stream.SetPosition(0);
    channel.Send(stream);
}

Task<Session::Answer> Session::Call(const IRequest& request, const CancellationToken& token) {
    return SendRequest(request, token, [name = Engine::Proto::FullName(request.Body())](const IResponse& response) {
        if (!ErrorCode::IsRpcNeedThrowException(response.Error())) return std::string();
        return Format("Rpc Error: {0} {1}", name, response.Error());
    });
}

Task<Session::Answer> Session::CallWithoutException(const IRequest& request, const CancellationToken& token) {
    return SendRequest(request, token, [](const IResponse& response) {
        if (dynamic_cast<const ErrorResponse*>(&response) == nullptr) return std::string();
        return Format("session close, errorcode: {0} {1}", response.Error(), response.Message());
    });
}

Task<Session::Answer> Session::SendRequest(const IRequest& request, const CancellationToken& token, Judge judge) {
    const auto self = Share(this);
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

void Session::RefuseDisposed() { throw Engine::InvalidOperationError("session已经被Dispose了"); }
void Session::RefuseUnbuilt() { throw Engine::InvalidOperationError("The session is not built"); }
void Session::RefuseNetworkless() { throw Engine::MissingReferenceError("The session belongs to no network"); }

}  // namespace NetMessage
