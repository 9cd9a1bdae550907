#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/base/event.h"

/// Downloads one file at a time on a thread of its own, going on from whatever part of it is on disk already.
/// Any thread may use it, the download's callbacks included.
class HttpDownLoad {
public:
    using Callback = std::function<void()>;

    HttpDownLoad();
    HttpDownLoad(const HttpDownLoad&) = delete;
    /// Closes the download and waits for its callback, as does the end of the application.
    ~HttpDownLoad();

    /// Returns at once. One of the callbacks follows, on the download's thread: `callBack` when the file has at least
    /// `totalLength` bytes, otherwise `failCallBack`, which also follows a `callBack` that throws. The partial file
    /// stays for the next try. A download that is still running is closed first.
    void DownLoad(std::string url, std::string savePath, std::int64_t totalLength, Callback callBack = {},
                  Callback failCallBack = {});
    /// Ends the download, even one whose server has gone silent.
    void Close();

    /// The share of the file that is on disk; 1 only when all of it is.
    float progress() const;
    /// Whether the last download ended complete.
    bool isDone() const;

    /// The length that the server announces for a HEAD request, or -1. It blocks, and throws `IoError`.
    static std::int64_t GetLength(const std::string& url);

private:
    struct State;

    std::shared_ptr<State> state_;
    Engine::ScopedSubscription quitting_;
};
