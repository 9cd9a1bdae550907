/*
 * Runs a WebSocket connection as a chain of completion handlers on the network thread: look up the
 * host, connect, optionally set up TLS, upgrade, then a read loop and a write loop side by side.
 * The calling thread doesn't touch the socket; it swaps or appends batches under one mutex and
 * posts the step that has to go on. News travels back through `wake`, which is held back after the
 * first call until `Collect` re-arms it. A phase that moves only forward decides what a late
 * handler may still do, and `End` is the one way out.
 */
#include "engine/net/websocket/web_socket_transport.h"

#include <array>
#include <chrono>
#include <mutex>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/websocket/stream.hpp>

#include "engine/base/immortal.h"
#include "engine/net/network_thread.h"

namespace Engine::Detail {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using asio::ip::tcp;
using boost::system::error_code;

// Covers lookup, TCP, TLS and the upgrade together, not each of them.
constexpr std::chrono::seconds kOpenTimeout{30};
constexpr std::chrono::seconds kCloseTimeout{5};
/// The most that waits in either direction, and so the most that one frame is handed.
constexpr std::size_t kBacklogLimit = 4 << 20;

// `verify_peer` makes the handshake fail for a chain that the system's store doesn't vouch for. It
// says nothing about the host name, which `StartTls` checks for each connection.
struct Trust {
    Trust() {
        context.set_default_verify_paths();
        context.set_verify_mode(asio::ssl::verify_peer);
        SSL_CTX_set_min_proto_version(context.native_handle(), TLS1_2_VERSION);
    }

    asio::ssl::context context{asio::ssl::context::tls_client};
};

/// A TCP connection with or without TLS, so that the WebSocket layer above it is compiled once.
class Wire {
public:
    using executor_type = asio::io_context::executor_type;
    using Socket = asio::basic_stream_socket<tcp, executor_type>;

    explicit Wire(asio::io_context& context) : socket_(context) {}

    /// Accepts only a certificate that the system trusts and that names the host.
    template <class Handler>
    void StartTls(const std::string& host, Handler handler) {
        tls_.emplace(socket_, Immortal<Trust>().context);
        tls_->set_verify_callback(asio::ssl::host_name_verification(host));
        // Server name indication allows only DNS names. A literal IP address parses and leaves the
        // code clear, so no name is sent; any other host sets it and is sent.
        error_code notNumeric;
        asio::ip::make_address(host, notNumeric);
        if (notNumeric) SSL_set_tlsext_host_name(tls_->native_handle(), host.c_str());
        tls_->async_handshake(asio::ssl::stream_base::client, std::move(handler));
    }

    void Close() {
        error_code ignored;
        socket_.close(ignored);
    }

    /// While it is on, the system gathers what is written into full segments.
    void SetCork(bool on) {
        const int value = on ? 1 : 0;
        // The exchange spares a system call when nothing changes.
        if (std::exchange(corked_, on) != on)
            setsockopt(socket_.native_handle(), IPPROTO_TCP, TCP_CORK, &value, sizeof value);
    }

    executor_type get_executor() { return socket_.get_executor(); }
    Socket& next_layer() { return socket_; }

    template <class Buffers, class Handler>
    void async_read_some(const Buffers& buffers, Handler&& handler) {
        if (tls_) return tls_->async_read_some(buffers, std::forward<Handler>(handler));
        socket_.async_read_some(buffers, std::forward<Handler>(handler));
    }

    template <class Buffers, class Handler>
    void async_write_some(const Buffers& buffers, Handler&& handler) {
        if (tls_) return tls_->async_write_some(buffers, std::forward<Handler>(handler));
        socket_.async_write_some(buffers, std::forward<Handler>(handler));
    }

    /// Once the close frames are exchanged there is nothing more to wait for.
    template <class Handler>
    friend void async_teardown(beast::role_type, Wire& wire, Handler&& handler) {
        wire.Close();
        // Posted, because a completion handler must not run inside the function that starts the
        // operation.
        asio::post(wire.get_executor(), beast::bind_front_handler(std::forward<Handler>(handler), error_code()));
    }

private:
    Socket socket_;
    std::optional<asio::ssl::stream<Socket&>> tls_;
    bool corked_ = false;
};

// Pending handlers hold a `shared_ptr` to the connection, so it outlives its owner's pointer until
// they have run. `End` closes and cancels everything, which is what lets them finish.
class Connection final : public WebSocketTransport, public std::enable_shared_from_this<Connection> {
public:
    Connection(WebSocketUrl url, std::function<void()> wake) : url_(std::move(url)), wake_(std::move(wake)) {}

    // Apart from the constructor, as `shared_from_this` works only once a `shared_ptr` owns the
    // object.
    void Start() { Post(&Connection::Resolve); }

    News Collect(FragmentBatch& received) override {
        const std::scoped_lock lock(mutex_);
        wakeSent_ = false;
        // A caller that still has fragments gets only the news, and the inbox stays as it is.
        // Otherwise the swap leaves the caller's empty batch for the reader to fill, and a paused
        // reader is started again, as it doesn't look by itself.
        if (received.fragments.empty()) {
            std::swap(received, inbox_);
            if (std::exchange(readPaused_, false)) Post(&Connection::Read);
        }
        news_.moreWaiting = !inbox_.fragments.empty();
        return news_;
    }

    bool Send(ByteView message) override {
        const std::scoped_lock lock(mutex_);
        outbox_.Add(message, WebSocketMessageType::Binary, true);
        // Posts only when the writer sleeps; one that is awake finds the message when it next
        // takes the outbox.
        if (!std::exchange(writerAwake_, true)) Post(&Connection::Write);
        return news_.congested = outbox_.Weight() > kBacklogLimit;
    }

    void Close(int status, std::string reason) override {
        // A control frame carries 125 bytes, two of them for the status, which leaves 123 for the
        // reason. Beast's fixed string throws when given more.
        reason.resize(std::min(reason.size(), websocket::reason_string::static_capacity));
        Leave(websocket::close_reason(static_cast<websocket::close_code>(status), reason));
    }

    void Abort() override { Leave(std::nullopt); }

private:
    enum class Phase { Opening, Open, Flushing, Closing, Ended };

    // Posting never runs the step inside the call, so it may be done with the mutex held even if
    // the step locks it.
    void Post(void (Connection::*step)()) {
        asio::post(NetworkContext(), [self = shared_from_this(), step] { (*self.*step)(); });
    }

    /// A completion handler that goes on with `step` unless the connection has failed or ended.
    auto Then(void (Connection::*step)()) {
        return [self = shared_from_this(), step](const error_code& error, const auto&...) {
            if (error) return self->Fail(error);
            if (self->phase_ != Phase::Ended) (*self.*step)();
        };
    }

    void Resolve() {
        SetDeadline(kOpenTimeout);
        resolver_.async_resolve(url_.host, url_.port, [self = shared_from_this()](error_code error, auto found) {
            // A lookup that succeeded just before `End` cancelled it still arrives here. Going on
            // would open the closed socket again.
            if (error || self->phase_ == Phase::Ended) return self->Fail(error);
            asio::async_connect(self->stream_.next_layer().next_layer(), found, self->Then(&Connection::Secure));
        });
    }

    void Secure() {
        error_code ignored;
        // Small messages go out at once instead of waiting for earlier ones to be acknowledged.
        // Failing to set it costs only delay.
        stream_.next_layer().next_layer().set_option(tcp::no_delay(true), ignored);
        if (!url_.secure) return Upgrade();
        stream_.next_layer().StartTls(url_.host, Then(&Connection::Upgrade));
    }

    void Upgrade() {
        stream_.binary(true);
        // Each write becomes one frame, whatever its size.
        stream_.auto_fragment(false);
        stream_.read_message_max(0);  // Messages are handed on in fragments, and the reader sets the limit.
        stream_.async_handshake(url_.authority, url_.target, Then(&Connection::Opened));
    }

    void Opened() {
        phase_ = Phase::Open;
        deadline_.cancel();
        Report([&] { news_.opened = true; });
        Read();
    }

    void Read() {
        // `Flushing` isn't listed: the peer's messages are still taken while the last ones go out.
        // From `Closing` on, `async_close` reads by itself up to the peer's close frame.
        if (phase_ == Phase::Closing || phase_ == Phase::Ended) return;
        stream_.async_read_some(asio::buffer(scratch_), [self = shared_from_this()](error_code error, std::size_t n) {
            self->OnRead(error, n);
        });
    }

    void OnRead(const error_code& error, std::size_t count) {
        if (phase_ == Phase::Closing || phase_ == Phase::Ended) return;
        if (error == websocket::error::closed) return Closed();
        if (error) return Fail(error);
        // Copied under the lock. If `readPaused_` were read after it, `Collect` could clear it in
        // between and post a second `Read`, and the stream allows one at a time.
        bool paused = false;
        Report([&] {
            const auto type = stream_.got_text() ? WebSocketMessageType::Text : WebSocketMessageType::Binary;
            inbox_.Add({scratch_.data(), count}, type, stream_.is_message_done());
            // Checked after adding, so the last read may pass the limit. With full reads of 65,536
            // bytes the 64th pauses: its data makes exactly 4,194,304 bytes, and the fragments'
            // own size tips it over. Counting that size also bounds a flood of empty messages.
            paused = readPaused_ = inbox_.Weight() > kBacklogLimit;
        });
        if (!paused) Read();
    }

    void Write() {
        if (phase_ == Phase::Closing || phase_ == Phase::Ended) return;
        // Takes a new batch only when the old one is written, since `async_write` needs its bytes
        // to stay in place. With nothing left the writer sleeps or, when leaving, says goodbye.
        if (nextFragment_ == writing_.fragments.size() && !TakeOutbox()) {
            if (phase_ == Phase::Flushing) SayGoodbye();
            return;
        }
        // Several small messages share segments. `TakeOutbox` uncorks after the last, which pushes
        // out a segment that isn't full; a single message isn't held back at all.
        if (writing_.fragments.size() > 1) stream_.next_layer().SetCork(true);
        const std::size_t size = writing_.fragments[nextFragment_++].count;
        const asio::const_buffer message(writing_.data.data() + nextByte_, size);
        nextByte_ += size;
        stream_.async_write(message, [self = shared_from_this()](error_code error, std::size_t) {
            if (!error) return self->Write();
            // While the connection is open the reader meets the same end, after what the peer had still sent.
            if (self->phase_ != Phase::Open) self->Fail(error);
        });
    }

    bool TakeOutbox() {
        stream_.next_layer().SetCork(false);
        writing_.Clear();
        nextFragment_ = nextByte_ = 0;
        const std::scoped_lock lock(mutex_);
        std::swap(writing_, outbox_);
        // Wakes the other thread, as a sender that holds back learns only from `Collect` that
        // there is room again.
        if (std::exchange(news_.congested, false)) Wake();
        // Set under the same lock as the swap: a message is either in this batch or its `Send`
        // sees the writer asleep and posts it.
        return writerAwake_ = !writing_.fragments.empty();
    }

    void Leave(std::optional<websocket::close_reason> goodbye) {
        asio::post(NetworkContext(), [self = shared_from_this(), goodbye] {
            // Before the connection is open nothing can be queued for the peer, so it ends at
            // once. `Fail` changes the phase, and the next line then returns.
            if (self->phase_ == Phase::Opening) self->Fail(asio::error::operation_aborted);
            // The first leave counts. An `Abort` after `Close` changes nothing, and the deadline
            // bounds the wait.
            if (self->phase_ != Phase::Open) return;
            self->phase_ = Phase::Flushing;
            self->goodbye_ = goodbye;
            self->SetDeadline(kCloseTimeout);
            const std::scoped_lock lock(self->mutex_);
            // Wakes the writer even for an empty outbox, as it is `Write` that finds the end and
            // goes on to `SayGoodbye`.
            if (!std::exchange(self->writerAwake_, true)) self->Post(&Connection::Write);
        });
    }

    void SayGoodbye() {
        // An abort sends no close frame; the socket is simply closed.
        if (!goodbye_) return Fail(asio::error::operation_aborted);
        phase_ = Phase::Closing;
        stream_.async_close(*goodbye_, Then(&Connection::Closed));
    }

    void SetDeadline(std::chrono::seconds timeout) {
        // Setting a new expiry cancels the earlier wait, whose handler then gets an error and does
        // nothing.
        deadline_.expires_after(timeout);
        deadline_.async_wait([self = shared_from_this()](error_code cancelled) {
            // The timer may have run out just before `Opened` cancelled it, hence the look at the
            // phase.
            if (!cancelled && self->phase_ != Phase::Open) self->Fail(asio::error::timed_out);
        });
    }

    void Closed() {
        const websocket::close_reason& peer = stream_.reason();
        // A close frame may come without a status, which converts to false here and is reported as
        // 1005.
        End({peer ? peer.code : WebSocketStatus::kNoStatus, {peer.reason.data(), peer.reason.size()}});
    }

    void Fail(const error_code& error) { End({WebSocketStatus::kAbnormal, error.message()}); }

    void End(Ending ending) {
        // The first ending stands. After a timeout, say, closing the socket makes the pending
        // handshake fail too, and that second error stops here.
        if (std::exchange(phase_, Phase::Ended) == Phase::Ended) return;
        deadline_.cancel();
        resolver_.cancel();
        stream_.next_layer().Close();
        Report([&] { news_.ending = std::move(ending); });
    }

    template <class Change>
    void Report(const Change& change) {
        const std::scoped_lock lock(mutex_);
        change();
        Wake();
    }

    // Call with the mutex held. `wake_` runs under it, so it must not call back into the
    // connection.
    void Wake() {
        if (!std::exchange(wakeSent_, true)) wake_();
    }

    const WebSocketUrl url_;
    const std::function<void()> wake_;

    // The network thread's alone.
    tcp::resolver resolver_{NetworkContext()};
    asio::steady_timer deadline_{NetworkContext()};
    websocket::stream<Wire, false> stream_{NetworkContext()};
    Phase phase_ = Phase::Opening;
    std::optional<websocket::close_reason> goodbye_;
    std::array<std::uint8_t, 65'536> scratch_;
    FragmentBatch writing_;
    // The next message in `writing_` and where its bytes begin: after a first one of 10 bytes
    // these are 1 and 10.
    std::size_t nextFragment_ = 0;
    std::size_t nextByte_ = 0;

    std::mutex mutex_;  // For everything below.
    FragmentBatch inbox_;
    FragmentBatch outbox_;
    News news_;
    bool wakeSent_ = false;
    bool readPaused_ = false;
    // True while a `Write` is posted or under way, so that two never overlap.
    bool writerAwake_ = false;
};

}  // namespace

std::shared_ptr<WebSocketTransport> WebSocketTransport::Open(WebSocketUrl url, std::function<void()> wake) {
    const auto connection = std::make_shared<Connection>(std::move(url), std::move(wake));
    connection->Start();
    return connection;
}

}  // namespace Engine::Detail
