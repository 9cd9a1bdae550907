/*
 * Downloads a file on a thread of its own, going on from the bytes already on disk. DownLoad stops
 * a running transfer, resets the flags and starts State::Run, which appends the pieces through
 * PartialFile and reports by callback on that thread. Thread and object share State, so it
 * outlives an object that is destroyed in a callback. The mutex guards starting and stopping,
 * while progress and the flags are atomic and read without it.
 */
#include "framework/startup/download/http_download.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <mutex>
#include <thread>

#include "engine/base/application.h"
#include "engine/base/console.h"
#include "engine/base/errors.h"
#include "engine/base/files.h"
#include "engine/net/http/http_client.h"
#include "framework/core/logs/log.h"

using namespace Engine;

namespace {

namespace fs = std::filesystem;

struct Work {
    std::string url;
    std::string savePath;
    std::int64_t totalLength;
    HttpDownLoad::Callback callBack;
    HttpDownLoad::Callback failCallBack;
};

/// A file that grows at its end. It has no buffer, so its length is what is on disk.
class PartialFile {
public:
    explicit PartialFile(std::string path) : path_(std::move(path)) {
        // A bare file name has no parent path, and create_directories fails on an empty one, so
        // the path is made absolute first.
        fs::create_directories(fs::absolute(path_).parent_path());
        stream_.rdbuf()->pubsetbuf(nullptr, 0);
        stream_.open(path_, std::ios::binary | std::ios::app);
        if (!stream_) ThrowFileError("open", path_);
        length_ = fs::file_size(path_);
    }

    std::int64_t Length() const { return static_cast<std::int64_t>(length_); }

    /// A server that does not know ranges sends the whole file, which then replaces what there is.
    void Write(std::uint64_t position, ByteView piece) {
        // With 300 bytes on disk, a piece at 300 is appended, one at 0 empties the file first, and
        // one at 200 is refused. Append mode writes at the end, wherever the truncation has put
        // it.
        if (position == 0 && length_ != 0) fs::resize_file(path_, length_ = 0);
        if (position != length_) throw IoError("The server sent another part of the file than was asked for");
        if (!(stream_ << AsText(piece))) ThrowFileError("write", path_);
        length_ += piece.size();
    }

private:
    std::string path_;
    std::ofstream stream_;
    std::uint64_t length_ = 0;
};

/// In a large file the last bytes are less than a float can tell from 1.
float Share(std::int64_t length, std::int64_t totalLength) {
    // Also keeps a total of 0 away from the division. With 99999999 of 100000000 bytes the
    // quotient rounds to 1 as a float, and the limit below brings it just under 1, so 1 means
    // complete.
    if (length >= totalLength) return 1;
    return std::min(static_cast<float>(length) / static_cast<float>(totalLength), std::nextafter(1.0f, 0.0f));
}

}  // namespace

struct HttpDownLoad::State {
    std::atomic<float> progress = 0;
    std::atomic<bool> isStop = false;
    std::atomic<bool> isDone = false;

    std::mutex mutex;  ///< For the two below: a callback may start the next download or destroy the object.
    std::thread thread;
    bool ended = false;

    bool Fetch(const Work& work) {
        PartialFile file(work.savePath);
        progress = Share(file.Length(), work.totalLength);
        if (file.Length() >= work.totalLength) return true;
        const auto receive = [&](std::uint64_t position, ByteView piece) {
            file.Write(position, piece);
            progress = Share(file.Length(), work.totalLength);
        };
        HttpClient().Perform({.url = work.url,
                              .rangeStart = file.Length(),
                              .maxBytes = std::numeric_limits<std::uint64_t>::max(),
                              .receive = receive,
                              .isCancelled = [this] { return isStop.load(); }});
        // The length decides, not the response: a transfer that was stopped or cut short leaves a
        // shorter file, which is a failure now and the starting point of the next try.
        return file.Length() >= work.totalLength;
    }

    void Run(const Work& work) {
        try {
            if (Fetch(work)) {
                isDone = true;
                if (work.callBack) work.callBack();
                return;
            }
        } catch (...) {  // Every failure has the one report below.
        }
        if (work.failCallBack) Guarded(work.failCallBack);
    }

    /// Stops the download, and the one that its callback may start, and waits unless this is that callback.
    void Stop(std::unique_lock<std::mutex>& lock) {
        while (thread.joinable()) {
            isStop = true;
            std::thread running = std::move(thread);
            // A callback may call DownLoad, which needs the mutex, so joining with it held would
            // deadlock. The loop then finds the new thread and raises isStop again, which DownLoad
            // had cleared. A thread cannot join itself, so a call from the callback detaches it.
            lock.unlock();
            running.get_id() == std::this_thread::get_id() ? running.detach() : running.join();
            lock.lock();
        }
    }

    void End() {
        std::unique_lock lock(mutex);
        ended = true;
        Stop(lock);
    }
};

HttpDownLoad::HttpDownLoad()
    : state_(std::make_shared<State>()),
      quitting_(Application::Quitting().Subscribe([state = state_] { state->End(); })) {}

HttpDownLoad::~HttpDownLoad() { state_->End(); }

void HttpDownLoad::DownLoad(std::string url, std::string savePath, std::int64_t totalLength, Callback callBack,
                            Callback failCallBack) {
    Framework::Log::AutoPatch().Info("DownLoad url:{0} savePath:{1}", url, savePath);
    // A callback may destroy the object while Stop waits, so from here on only this copy is used.
    const auto state = state_;
    std::unique_lock lock(state->mutex);
    state->Stop(lock);
    // Tested after Stop, which lets go of the mutex while it waits, so End may have come in
    // between.
    if (state->ended) return;
    state->isStop = false;
    state->isDone = false;
    state->progress = 0;
    state->thread = std::thread(
        &State::Run, state,
        Work{std::move(url), std::move(savePath), totalLength, std::move(callBack), std::move(failCallBack)});
}

// Does not wait for the thread, which may still run its callback after this returns.
void HttpDownLoad::Close() { state_->isStop = true; }

float HttpDownLoad::progress() const { return state_->progress; }

bool HttpDownLoad::isDone() const { return state_->isDone; }

std::int64_t HttpDownLoad::GetLength(const std::string& url) {
    const WebResponse response = HttpClient().Perform({.url = url, .headOnly = true});
    if (!response.Succeeded()) throw IoError(url + ": " + response.error);
    return response.contentLength;
}
