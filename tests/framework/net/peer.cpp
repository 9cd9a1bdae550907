/*
 * Plays the server for one client at a time over loopback, in plain TCP or TLS, with WebSocket
 * framing on top if a test wants it. The sockets do not block; calls that must wait repeat their
 * attempt inside `waitUntil_`, which lets the test run the client in between. A connection begins
 * with `Accept`, or with `UseCertificate` and then `AcceptTls`, and frames come after `Upgrade`.
 * Once `tls_` is set, reads and writes go through it.
 */
#include "peer.h"

#include <cerrno>
#include <csignal>
#include <memory>
#include <stdexcept>
#include <utility>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/pem.h>
#include <openssl/sha.h>
#include <openssl/ssl.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace Testing {
namespace {

void Require(bool holds, const char* what) {
    if (!holds) throw std::runtime_error(what);
}

const unsigned char* Unsigned(const std::string& text) { return reinterpret_cast<const unsigned char*>(text.data()); }

// Computes the answer that the WebSocket handshake demands: SHA-1 over the key and the protocol's
// fixed text, in Base64. The 20 bytes become 28 characters and a closing zero, which fit into 32.
std::string AcceptKey(const std::string& key) {
    const std::string salted = key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
    unsigned char digest[SHA_DIGEST_LENGTH];
    unsigned char text[32];
    SHA1(Unsigned(salted), salted.size(), digest);
    return {text, text + EVP_EncodeBlock(text, digest, sizeof digest)};
}

}  // namespace

Peer::Peer(WaitUntil waitUntil)
    : waitUntil_(std::move(waitUntil)), listener_(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)) {
    // The port is left at 0, so the system picks a free one and `getsockname` reads it back.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* any = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    Require(bind(listener_, any, size) == 0 && listen(listener_, 8) == 0, "There is no port to listen on");
    getsockname(listener_, any, &size);
    port_ = ntohs(address.sin_port);
}

Peer::~Peer() {
    Close();
    close(listener_);
}

// The descriptor stays open for the destructor to close.
void Peer::StopListening() { shutdown(listener_, SHUT_RDWR); }

void Peer::Accept() {
    // `Close` also frees `tls_`, so before another `AcceptTls` the open connection has to be
    // closed and `UseCertificate` called again.
    if (socket_ >= 0) Close();
    waitUntil_([&] { return (socket_ = accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK)) >= 0; });
    const int on = 1;
    // Small writes go out at once instead of being gathered.
    setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

// Returns false once the connection has ended or failed, and true if the bytes are complete or
// more may still come. It takes no more than `most`, so what follows stays in the socket.
bool Peer::TryRead(std::string& bytes, std::size_t most) {
    char buffer[65'536];
    while (bytes.size() < most) {
        const int room = static_cast<int>(std::min(sizeof buffer, most - bytes.size()));
        const long count = tls_ != nullptr ? SSL_read(tls_, buffer, room) : recv(socket_, buffer, room, 0);
        if (count <= 0) return count < 0 && errno == EAGAIN;
        bytes.append(buffer, count);
    }
    return true;
}

std::string Peer::Read(std::size_t count) {
    std::string bytes;
    waitUntil_([&] { return !TryRead(bytes, count) || bytes.size() == count; });
    Require(bytes.size() == count, "The client hung up");
    return bytes;
}

std::string Peer::ReadToEnd() {
    std::string bytes;
    waitUntil_([&] { return !TryRead(bytes, bytes.max_size()); });
    return bytes;
}

std::size_t Peer::TryWrite(std::string_view bytes) {
    const long count = tls_ != nullptr ? SSL_write(tls_, bytes.data(), static_cast<int>(bytes.size()))
                                       : send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    // A full send buffer is no failure: it counts as 0 bytes written and `Write` tries the rest
    // again.
    Require(count >= 0 || errno == EAGAIN, "The client hung up");
    return std::max(count, 0L);
}

void Peer::Write(std::string_view bytes) {
    waitUntil_([&] {
        bytes.remove_prefix(TryWrite(bytes));
        return bytes.empty();
    });
}

std::size_t Peer::Available() const {
    int count = 0;
    // Counts what waits in the socket itself, which under TLS is still encrypted.
    ioctl(socket_, FIONREAD, &count);
    return count;
}

void Peer::Close() {
    // Exchanging the members for empty values lets `Close` be called again without effect.
    SSL_free(std::exchange(tls_, nullptr));
    if (socket_ >= 0) close(std::exchange(socket_, -1));
}

void Peer::Reset() {
    // A linger time of zero makes `close` drop unsent data and send a reset instead of an orderly
    // end.
    const linger abortive{1, 0};
    setsockopt(socket_, SOL_SOCKET, SO_LINGER, &abortive, sizeof abortive);
    Close();
}

std::string Peer::UseCertificate(const std::string& hostName) {
    std::signal(SIGPIPE, SIG_IGN);  // The TLS library writes to the socket without suppressing it.
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, Unsigned(hostName), -1, -1, 0);
    // Issuer and subject are the same, so the certificate is self-signed, and the client can
    // verify it with the returned PEM text.
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // The signature covers the fields above, so it has to come last.
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
    // The connection holds its own reference to the context, which may therefore go at the end of
    // this function.
    tls_ = SSL_new(context.get());
    SSL_use_certificate(tls_, certificate.get());
    SSL_use_PrivateKey(tls_, key.get());

    const std::unique_ptr<BIO, decltype(&BIO_free)> pem(BIO_new(BIO_s_mem()), BIO_free);
    PEM_write_bio_X509(pem.get(), certificate.get());
    char* text = nullptr;
    const long size = BIO_get_mem_data(pem.get(), &text);
    // `text` points into the memory of `pem`, so it is copied before that is freed.
    return {text, text + size};
}

bool Peer::AcceptTls() {
    Accept();
    SSL_set_fd(tls_, socket_);
    int result = 0;
    waitUntil_([&] { return SSL_get_error(tls_, result = SSL_accept(tls_)) != SSL_ERROR_WANT_READ; });
    // A client that refuses the certificate gives false here, not an exception.
    return result == 1;
}

std::string Peer::Upgrade() {
    // Reading single bytes stops exactly at the blank line and leaves any frame behind it unread.
    std::string request;
    while (!request.ends_with("\r\n\r\n")) request += Read(1);
    const std::string field = "Sec-WebSocket-Key: ";
    // The key is 16 bytes in Base64, which makes 24 characters.
    const std::string key = request.substr(request.find(field) + field.size(), 24);
    Write("HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Accept: " +
          AcceptKey(key) + "\r\n\r\n");
    return request;
}

void Peer::WriteFrame(int head, std::string_view payload) {
    const std::size_t size = payload.size();
    // A size below 126 fits into the second byte; 126 and 127 there announce 2 or 8 length bytes,
    // highest first. A payload of 300 gives 126, 1, 44.
    const int lengthBytes = size < 126 ? 0 : size < 65'536 ? 2 : 8;
    std::string frame{static_cast<char>(head), static_cast<char>(lengthBytes == 0   ? size
                                                                 : lengthBytes == 2 ? 126
                                                                                    : 127)};
    for (int i = lengthBytes - 1; i >= 0; --i) frame += static_cast<char>(size >> 8 * i);
    Write(frame.append(payload));
}

Peer::Frame Peer::ReadFrame() {
    const std::string head = Read(2);
    Require((head[1] & 0x80) != 0, "A client masks its frames");
    std::size_t size = head[1] & 0x7F;
    if (size >= 126) {
        // The old size chooses how many bytes to read and is zeroed before they are added up: 1
        // and 44 give 1 * 256 + 44 = 300.
        for (const unsigned char byte : Read(std::exchange(size, 0) == 126 ? 2 : 8)) size = size << 8 | byte;
    }
    const std::string mask = Read(4);
    std::string payload = Read(size);
    // Applying the four mask bytes in turn by XOR restores the payload.
    for (std::size_t i = 0; i < size; ++i) payload[i] ^= mask[i % 4];
    return {Unsigned(head)[0], payload};
}

}  // namespace Testing
