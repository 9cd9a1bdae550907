/*
 * Lets callers await what a WebSocket transport does. The transport's callback posts a Poll to the
 * main loop; Poll collects news and fragments and completes whichever of the four waiters can go
 * on. Senders and closers share a waiter, while a receive has one to itself and is served at once
 * from fragments collected earlier. Abort completes no waiter itself but posts a Poll that does.
 */
#include "engine/net/websocket/web_socket_client.h"

#include <algorithm>

#include "engine/async/main_loop.h"
#include "engine/net/websocket/web_socket_transport.h"

namespace Engine {
namespace {

template <class T>
using Waiter = std::optional<CompletionSource<T>>;

/// Frees the slot first, as whoever is resumed may wait again.
template <class T>
CompletionSource<T> Take(Waiter<T>& waiter) {
    // The waiter must be set.
    return *std::exchange(waiter, std::nullopt);
}

Task<> Join(Waiter<void>& waiter) {
    // Later callers join the same source: two sends that both have to wait end together.
    if (!waiter) waiter.emplace();
    return waiter->GetTask();
}

}  // namespace

/// Outlives the client until the last waiter has been told.
class WebSocketClient::State : public std::enable_shared_from_this<State> {
public:
    Task<> Connect(const std::string& url, const CancellationToken& token) {
        if (transport_ || aborted_) throw InvalidOperationError("A WebSocket client connects only once");
        // The callback holds the state weakly, since the state owns the transport and a strong
        // reference would keep both alive. An address that does not parse throws before the
        // transport is set, so Connect may be tried again.
        transport_ = Detail::WebSocketTransport::Open(WebSocketUrl::Parse(url), [weak = weak_from_this()] {
            MainLoop::Post([weak] {
                if (const auto self = weak.lock()) self->Poll();
            });
        });
        cancellation_ = token.OnCancel([this] { Abort(); });
        return Join(connecting_);
    }

    Task<> Send(ByteView message) {
        if (!news_.opened || news_.ending || closing_ || aborted_) throw IoError("The WebSocket is not open");
        // True from the transport means waiting until it is no longer congested; otherwise the
        // task is done already.
        return transport_->Send(message) ? Join(sending_) : done_;
    }

    Task<WebSocketFragment> Receive(std::span<std::uint8_t> buffer) {
        if (!news_.opened) throw IoError("The WebSocket is not open");
        if (receiving_) throw InvalidOperationError("The WebSocket is being received from already");
        if (buffer.empty()) throw ArgumentError("There is no room to receive into", "buffer");
        // Just a view is kept, so the caller's buffer must live until the task ends.
        receiveBuffer_ = buffer;
        // The task is taken before Deliver, which may empty the slot.
        const auto task = receiving_.emplace().GetTask();
        Deliver();
        // Nothing was at hand, but the transport has more to collect, so a Poll is posted for it.
        if (receiving_ && news_.moreWaiting) PollNextFrame();
        return task;
    }

    Task<> Close(int status, std::string reason) {
        if (!transport_ || news_.ending || aborted_) return done_;
        transport_->Close(status, std::move(reason));
        // A set closing waiter also makes Send refuse further messages, while receiving goes on.
        return Join(closing_);
    }

    void Abort() {
        // Without a transport nobody waits yet, but the flag stays and makes a later Connect fail.
        if (std::exchange(aborted_, true) || !transport_) return;
        transport_->Abort();
        PollNextFrame();
    }

    Detail::WebSocketTransport::Ending Ending() const {
        return news_.ending.value_or(Detail::WebSocketTransport::Ending{});
    }

private:
    void PollNextFrame() {
        // The strong reference keeps the state alive after its client is destroyed, until the
        // waiters have been told.
        MainLoop::Post([self = shared_from_this()] { self->Poll(); });
    }

    void Poll() {
        news_ = transport_->Collect(received_);
        // An abort wins over a connection that opened meanwhile: the waiter is left for the next
        // line, which fails it.
        if (connecting_ && news_.opened && !aborted_) Take(connecting_).SetResult();
        if (connecting_ && IsOver()) Take(connecting_).SetFailure(Failure());
        if (receiving_) Deliver();
        // Sends and closes end without a failure when the connection is over; a receive is what
        // reports how it ended.
        if (sending_ && (IsOver() || !news_.congested)) Take(sending_).SetResult();
        if (closing_ && IsOver()) Take(closing_).SetResult();
    }

    /// Ends the waiting receive, if there is something to end it with.
    void Deliver() {
        // Collected fragments go out before the ending is told, except after an abort, which
        // discards them.
        if (!aborted_ && !received_.fragments.empty()) {
            Take(receiving_).SetResult(NextFragment());
        } else if (aborted_ || (news_.ending && !news_.moreWaiting)) {
            if (aborted_ || news_.ending->status == WebSocketStatus::kAbnormal) {
                Take(receiving_).SetFailure(Failure());
            } else {
                Take(receiving_).SetResult(WebSocketFragment{.type = WebSocketMessageType::Close});
            }
        }
    }

    // Cuts fragments to the size of the buffer: a final one of 10 bytes read into 4 gives 4, 4 and
    // 2, and the last piece alone carries endOfMessage. The fragment's count shrinks in place,
    // while nextByte_ runs on through the data of the whole batch.
    WebSocketFragment NextFragment() {
        WebSocketFragment& next = received_.fragments[nextFragment_];
        const std::size_t count = std::min(next.count, receiveBuffer_.size());
        std::ranges::copy(ByteView(received_.data).subspan(nextByte_, count), receiveBuffer_.begin());
        nextByte_ += count;
        next.count -= count;
        const WebSocketFragment fragment{count, next.type, next.endOfMessage && next.count == 0};
        // The index moves on when a fragment is used up, and the batch is cleared after its last
        // one. The result is built before that, as next refers into the batch.
        if (next.count == 0 && ++nextFragment_ == received_.fragments.size()) {
            received_.Clear();
            nextFragment_ = nextByte_ = 0;
        }
        return fragment;
    }

    bool IsOver() const { return aborted_ || news_.ending; }

    std::exception_ptr Failure() const {
        if (aborted_) return std::make_exception_ptr(CancelledError());
        return std::make_exception_ptr(IoError("The WebSocket connection failed: " + Ending().reason));
    }

    std::shared_ptr<Detail::WebSocketTransport> transport_;
    Detail::WebSocketTransport::News news_;
    ScopedSubscription cancellation_;
    bool aborted_ = false;

    Detail::FragmentBatch received_;
    std::size_t nextFragment_ = 0;
    std::size_t nextByte_ = 0;
    std::span<std::uint8_t> receiveBuffer_;

    const Task<> done_ = CompletedTask();
    Waiter<void> connecting_;
    Waiter<void> sending_;
    Waiter<void> closing_;
    Waiter<WebSocketFragment> receiving_;
};

WebSocketClient::WebSocketClient() : state_(std::make_shared<State>()) {}
WebSocketClient::~WebSocketClient() { Abort(); }

Task<> WebSocketClient::ConnectAsync(const std::string& url, const CancellationToken& token) {
    try {
        return state_->Connect(url, token);
    } catch (const Error&) {
        // Refusals become a failed task here, while SendAsync and ReceiveAsync throw theirs
        // directly.
        const CompletionSource<> refused;
        refused.SetFailure(std::current_exception());
        return refused.GetTask();
    }
}

Task<> WebSocketClient::SendAsync(ByteView message) { return state_->Send(message); }
Task<WebSocketFragment> WebSocketClient::ReceiveAsync(std::span<std::uint8_t> buffer) {
    return state_->Receive(buffer);
}
Task<> WebSocketClient::CloseAsync(int status, std::string reason) { return state_->Close(status, std::move(reason)); }
void WebSocketClient::Abort() { state_->Abort(); }
int WebSocketClient::CloseStatus() const { return state_->Ending().status; }
std::string WebSocketClient::CloseReason() const { return state_->Ending().reason; }

}  // namespace Engine
