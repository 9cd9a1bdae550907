/*
 * Runs HTTP transfers side by side on one libcurl multi handle. `Start` turns a request into a
 * `Transfer`, which sets up an easy handle and adds it there; `Poll` moves them all on, and curl
 * calls `OnBody` from within it as bytes arrive. A transfer that ends or is cancelled goes through
 * `Finish`, which takes its response, destroys it and only then calls back. `Perform` takes the
 * same path and polls until its own callback has run.
 */
#include "engine/net/http/http_client.h"

#include <algorithm>
#include <cmath>

#include <curl/curl.h>

#include "engine/base/errors.h"
#include "engine/base/format.h"
#include "engine/base/text.h"

namespace Engine {
namespace {

// A transfer that receives nothing is asked about cancellation once per `Poll`, so this wait is
// what yields twenty checks a second.
constexpr int kBusyWaitMilliseconds = 50;
constexpr int kIdleWaitMilliseconds = 60'000;
constexpr long kMaxRedirects = 10;
constexpr long kReceiveBufferSize = 256 * 1024;

bool IsWebAddress(std::string_view url) {
    const std::string scheme = ToLower(url.substr(0, url.find("://")));
    // curl reads the address as a C string and would stop at a NUL, so it would see another
    // address than the one given.
    return (scheme == "http" || scheme == "https") && url.find('\0') == url.npos;
}

CURLM* NewMulti() {
    // The static runs curl's global set-up once per process and keeps the result for later
    // clients.
    static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    CURLM* multi = initialised == CURLE_OK ? curl_multi_init() : nullptr;
    if (multi == nullptr) throw NotSupportedError("The HTTP library can't be started");
    return multi;
}

}  // namespace

class HttpClient::Transfer {
public:
    Transfer(CURLM* multi, WebRequest request, Done done)
        : done(std::move(done)), multi_(multi), request_(std::move(request)) {
        Set(CURLOPT_URL, request_.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMaxRedirects);
        Set(CURLOPT_FAILONERROR, 1L);
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L);  // Giving a request up must not wait for a name lookup that hangs.
        Set(CURLOPT_NOBODY, long{request_.headOnly});
        if (request_.rangeStart) Set(CURLOPT_RANGE, Format("{0}-", *request_.rangeStart).c_str());
        // Rounded up because curl takes 0 as no limit: 0.0004 s is 0.4 ms and becomes 1, not 0.
        Set(CURLOPT_TIMEOUT_MS, std::lround(std::ceil(request_.timeoutSeconds * 1000)));
        Set(CURLOPT_CONNECTTIMEOUT, long{request_.stallSeconds});
        Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        Set(CURLOPT_LOW_SPEED_TIME, long{request_.stallSeconds});
        Set(CURLOPT_BUFFERSIZE, kReceiveBufferSize);
        Set(CURLOPT_ERRORBUFFER, reason_);
        Set(CURLOPT_WRITEFUNCTION, &OnBody);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_PRIVATE, this);
        curl_multi_add_handle(multi_, easy_);
    }
    // curl keeps the addresses of this object and of `reason_`, so a transfer must stay where it
    // was built.
    Transfer(const Transfer&) = delete;
    ~Transfer() {
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
    }

    bool IsCancelled() const { return request_.isCancelled && request_.isCancelled(); }

    WebResponse TakeResponse(CURLcode code) {
        curl_off_t length = -1;
        curl_easy_getinfo(easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        response_.contentLength = length;
        response_.responseCode = Status();
        // Comes first because `OnBody` reports a cancellation as a write error, which would
        // otherwise pass for a lost connection.
        if (code != CURLE_OK && IsCancelled()) {
            Fail(WebResult::Cancelled, "The request was cancelled");
        } else if (code == CURLE_HTTP_RETURNED_ERROR || (code == CURLE_OK && Status() / 100 != 2)) {
            Fail(WebResult::ProtocolError, Format("HTTP status {0}", Status()));
        } else if (code != CURLE_OK && response_.Succeeded()) {
            Fail(WebResult::ConnectionError, reason_[0] != 0 ? reason_ : curl_easy_strerror(code));
        }
        return std::move(response_);
    }

    Done done;

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(easy_, option, value);
    }

    int Status() const {
        long status = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        return static_cast<int>(status);
    }

    void Fail(WebResult result, std::string error) {
        response_.result = result;
        response_.error = std::move(error);
        response_.data.clear();
    }

    /// Where in the whole file the body begins: a partial answer says "bytes first-last/length".
    std::uint64_t BodyStart() const {
        // Any other status carries the file from its first byte, even when a range was asked for.
        if (Status() != 206) return 0;
        curl_header* header = nullptr;
        // The -1 picks the headers of the last answer, not those of a redirect before it.
        if (curl_easy_header(easy_, "Content-Range", 0, CURLH_HEADER, -1, &header) == CURLHE_OK) {
            const std::string range = ToLower(Split(header->value, '-').front());
            const auto first = range.starts_with("bytes") ? ParseNumber<std::uint64_t>(range.substr(5)) : std::nullopt;
            if (first) return *first;
        }
        throw FormatError("A partial answer does not say which part it is");
    }

    void Receive(ByteView piece) {
        if (received_ == 0) start_ = BodyStart();
        // `received_` never exceeds `maxBytes`, so the subtraction can't wrap, whereas adding the
        // sizes could for a very large limit.
        if (piece.size() > request_.maxBytes - received_) {
            throw OverflowError(Format("The answer is longer than {0} bytes", request_.maxBytes));
        }
        if (request_.receive) {
            // With a body that starts at 500 and 100 bytes already received, this piece is at 600.
            request_.receive(start_ + received_, piece);
        } else {
            response_.data.insert(response_.data.end(), piece.begin(), piece.end());
        }
        received_ += piece.size();
    }

    // curl is C code, so no exception may pass through it: it becomes a `DataError` here, and the
    // returned code makes curl end the transfer. The body of an answer outside 2xx is dropped but
    // counted as taken, so that the transfer goes on to report its status.
    static std::size_t OnBody(char* data, std::size_t, std::size_t size, void* context) {
        auto& self = *static_cast<Transfer*>(context);
        try {
            if (self.IsCancelled()) return CURL_WRITEFUNC_ERROR;
            if (self.Status() / 100 == 2) self.Receive(AsBytes({data, size}));
            return size;
        } catch (...) {
            self.Fail(WebResult::DataError, MessageOf(std::current_exception()));
            return CURL_WRITEFUNC_ERROR;
        }
    }

    CURLM* multi_;
    CURL* easy_ = curl_easy_init();
    WebRequest request_;
    WebResponse response_;
    std::uint64_t start_ = 0;
    std::uint64_t received_ = 0;
    char reason_[CURL_ERROR_SIZE] = {};
};

HttpClient::HttpClient() : multi_(NewMulti()) {}

HttpClient::~HttpClient() {
    // The transfers take their handles out of the multi handle as they are destroyed, so they must
    // go before it does.
    transfers_.clear();
    curl_multi_cleanup(multi_);
}

WebResponse HttpClient::Perform(WebRequest request) {
    std::optional<WebResponse> response;
    Start(std::move(request), [&](WebResponse result) { response = std::move(result); });
    while (!response) Poll();
    return std::move(*response);
}

void HttpClient::Start(WebRequest request, Done done) {
    if (!IsWebAddress(request.url)) {
        std::string error = Format("'{0}' is no http or https address", request.url);
        // Drops the request's callbacks before `done` runs; the error text is built first because
        // it needs the address.
        request = {};
        return done({.result = WebResult::ConnectionError, .error = std::move(error)});
    }
    transfers_.push_back(std::make_unique<Transfer>(multi_, std::move(request), std::move(done)));
}

void HttpClient::Poll() {
    curl_multi_poll(multi_, nullptr, 0, transfers_.empty() ? kIdleWaitMilliseconds : kBusyWaitMilliseconds, nullptr);
    int count = 0;
    curl_multi_perform(multi_, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // Finishing removes the easy handle, which invalidates `message`, so everything needed
        // from it is read beforehand.
        Finish(transfer, message->data.result);
    }
    // Goes backwards because `Finish` erases the entry and its callback may append new ones;
    // neither moves the entries still to be visited.
    for (std::size_t i = transfers_.size(); i-- > 0;) {
        if (transfers_[i]->IsCancelled()) Finish(transfers_[i].get(), CURLE_ABORTED_BY_CALLBACK);
    }
}

void HttpClient::Wake() { curl_multi_wakeup(multi_); }

void HttpClient::Finish(const Transfer* transfer, int code) {
    const auto place = std::ranges::find(transfers_, transfer, &std::unique_ptr<Transfer>::get);
    WebResponse response = (*place)->TakeResponse(static_cast<CURLcode>(code));
    // Moved out before the erase destroys its owner. `done` runs last, when the list is consistent
    // again, so it may start another request.
    const Done done = std::move((*place)->done);
    transfers_.erase(place);
    done(std::move(response));
}

}  // namespace Engine
