#pragma once

#include <functional>
#include <string>
#include <string_view>

struct ssl_st;

namespace Testing {

/// The server's end of one loopback connection, scripted byte by byte on the test's thread. Whenever it has to wait, it
/// calls `waitUntil`, which runs the client meanwhile.
class Peer {
public:
    using WaitUntil = std::function<void(const std::function<bool()>&)>;

    struct Frame {
        int head;  ///< The final flag and the opcode.
        std::string payload;

        bool operator==(const Frame&) const = default;
    };

    explicit Peer(WaitUntil waitUntil);
    Peer(const Peer&) = delete;
    ~Peer();

    int Port() const { return port_; }
    std::string Address() const { return "127.0.0.1:" + std::to_string(port_); }
    /// The port stays reserved, and refuses connections.
    void StopListening();

    void Accept();
    std::string Read(std::size_t count);
    void Write(std::string_view bytes);
    /// Writes as much as fits at once.
    std::size_t TryWrite(std::string_view bytes);
    /// What has arrived and is not read yet.
    std::size_t Available() const;
    /// Reads until the client hangs up.
    std::string ReadToEnd();
    void Close();
    void Reset();

    /// Makes a self-signed certificate for the name, and gives it as PEM. `AcceptTls` presents it.
    std::string UseCertificate(const std::string& hostName);
    bool AcceptTls();

    /// Answers the opening request of a WebSocket, and gives that request.
    std::string Upgrade();
    void WriteFrame(int head, std::string_view payload);
    Frame ReadFrame();

private:
    /// False once the client has hung up.
    bool TryRead(std::string& bytes, std::size_t most);

    WaitUntil waitUntil_;
    int listener_;
    int port_ = 0;
    int socket_ = -1;
    ssl_st* tls_ = nullptr;
};

}  // namespace Testing
