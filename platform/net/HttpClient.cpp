#include "platform/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <exception>
#include <mutex>

#include "platform/core/Log.h"
#include "platform/threads/MainThreadQueue.h"
#include "platform/threads/ThreadPool.h"

namespace engine {
namespace {

// curl_global_init is not safe to race with other curl calls, so the first client does it once.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

bool HasHeader(const HttpHeaders& headers, std::string_view name) {
    return std::any_of(headers.begin(), headers.end(),
                       [&](const auto& h) { return EqualsIgnoreCase(h.first, name); });
}

std::string Trim(std::string_view s) {
    auto begin = s.find_first_not_of(" \t\r\n");
    if (begin == std::string_view::npos) return {};
    auto end = s.find_last_not_of(" \t\r\n");
    return std::string(s.substr(begin, end - begin + 1));
}

struct Transfer {
    std::string body;
    HttpHeaders headers;
    const std::atomic<bool>* cancelled = nullptr;
    const std::function<void(std::int64_t, std::int64_t)>* progress = nullptr;
};

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    static_cast<Transfer*>(user)->body.append(data, size * count);
    return size * count;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    std::string_view line(data, size * count);
    // A redirect or a 100 Continue starts a new header block; only the last one is the answer's.
    if (line.rfind("HTTP/", 0) == 0) {
        transfer->headers.clear();
        return size * count;
    }
    auto colon = line.find(':');
    if (colon != std::string_view::npos)
        transfer->headers.emplace_back(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
    return size * count;
}

int OnProgress(void* user, curl_off_t downloadTotal, curl_off_t downloaded, curl_off_t, curl_off_t) {
    auto* transfer = static_cast<Transfer*>(user);
    if (transfer->cancelled && transfer->cancelled->load()) return 1;
    if (!transfer->progress || !*transfer->progress || downloaded <= 0) return 0;
    // Nothing may unwind through curl; a listener that throws ends the transfer instead.
    try {
        (*transfer->progress)(static_cast<std::int64_t>(downloaded), static_cast<std::int64_t>(downloadTotal));
    } catch (...) {
        return 1;
    }
    return 0;
}

struct CurlHandle {
    CURL* easy = curl_easy_init();
    curl_slist* headers = nullptr;
    ~CurlHandle() {
        if (headers) curl_slist_free_all(headers);
        if (easy) curl_easy_cleanup(easy);
    }
};

void SetMethodAndBody(CURL* easy, const HttpRequest& request) {
    switch (request.method) {
        case HttpMethod::Get:
            curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
            return;
        case HttpMethod::Post:
            curl_easy_setopt(easy, CURLOPT_POST, 1L);
            break;
        case HttpMethod::Put:
            curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "PUT");
            break;
        case HttpMethod::Delete:
            curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "DELETE");
            if (request.body.empty()) return;
            break;
    }
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
}

curl_slist* BuildHeaders(const HttpRequest& request) {
    curl_slist* list = nullptr;
    for (const auto& [name, value] : request.headers)
        list = curl_slist_append(list, (name + ": " + value).c_str());
    // curl would label every body form-encoded and stall larger ones on "Expect: 100-continue".
    if (!HasHeader(request.headers, "Content-Type")) list = curl_slist_append(list, "Content-Type:");
    if (!HasHeader(request.headers, "Expect")) list = curl_slist_append(list, "Expect:");
    if (!request.keepAlive && !HasHeader(request.headers, "Connection"))
        list = curl_slist_append(list, "Connection: close");
    return list;
}

HttpResponse TransportFailure(int code, const std::string& message) {
    HttpResponse response;
    response.transportError = code;
    response.transportMessage = message;
    return response;
}

HttpResponse PerformWith(const HttpRequest& request, const std::string& caFile,
                         const std::atomic<bool>* cancelled) {
    InitCurlOnce();
    CurlHandle handle;
    if (!handle.easy) return TransportFailure(CURLE_FAILED_INIT, "curl_easy_init failed");
    CURL* easy = handle.easy;
    Transfer transfer;
    transfer.cancelled = cancelled;
    transfer.progress = &request.onDownloadProgress;
    char errorText[CURL_ERROR_SIZE] = {0};

    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    // Worker threads must not get SIGALRM from curl's resolver time-out.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    auto timeoutMs = std::max<long>(1, static_cast<long>(request.timeout.count()));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, caFile.c_str());
    // A proxy from the environment must never see loopback traffic.
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "127.0.0.1,localhost,::1");
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    if (!request.keepAlive) curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &transfer);
    SetMethodAndBody(easy, request);
    handle.headers = BuildHeaders(request);
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, handle.headers);

    CURLcode rc = curl_easy_perform(easy);
    if (rc != CURLE_OK) {
        std::string message = curl_easy_strerror(rc);
        if (errorText[0] != '\0') message += std::string(" (") + errorText + ")";
        return TransportFailure(rc, message);
    }
    HttpResponse response;
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    response.statusName = HttpClient::StatusName(response.status);
    response.headers = std::move(transfer.headers);
    response.body = std::move(transfer.body);
    return response;
}

HttpResponse PerformSafely(const HttpRequest& request, const std::string& caFile,
                           const std::atomic<bool>* cancelled) {
    try {
        return PerformWith(request, caFile, cancelled);
    } catch (const std::exception& e) {
        return TransportFailure(CURLE_FAILED_INIT, e.what());
    } catch (...) {
        return TransportFailure(CURLE_FAILED_INIT, "unknown failure");
    }
}

}  // namespace

bool HttpResponse::TimedOut() const {
    return transportError == CURLE_OPERATION_TIMEDOUT;
}

std::string HttpResponse::Header(std::string_view name) const {
    for (const auto& [key, value] : headers)
        if (EqualsIgnoreCase(key, name)) return value;
    return {};
}

struct HttpClient::State {
    Options options;
    std::atomic<bool> cancelled{false};
    std::atomic<std::size_t> inFlight{0};
};

HttpClient::HttpClient() : HttpClient(Options{}) {}

HttpClient::HttpClient(Options options) : state_(std::make_shared<State>()) {
    InitCurlOnce();
    state_->options = std::move(options);
}

HttpClient::~HttpClient() {
    state_->cancelled = true;
}

void HttpClient::Send(HttpRequest request, Callback done) {
    auto state = state_;
    ThreadPool& pool = state->options.pool ? *state->options.pool : ThreadPool::Shared();
    MainThreadQueue& queue = state->options.queue ? *state->options.queue : MainThreadQueue::Main();
    state->inFlight.fetch_add(1);
    pool.Submit([state, &queue, request = std::move(request), done = std::move(done)]() mutable {
        auto response =
            std::make_shared<HttpResponse>(PerformSafely(request, state->options.caFile, &state->cancelled));
        queue.Post([state, response, done = std::move(done)] {
            state->inFlight.fetch_sub(1);
            if (state->cancelled || !done) return;
            try {
                done(*response);
            } catch (const std::exception& e) {
                Log::Exception(std::string("HTTP callback threw: ") + e.what());
            } catch (...) {
                Log::Exception("HTTP callback threw");
            }
        });
    });
}

void HttpClient::Get(std::string url, Callback done, HttpHeaders headers) {
    HttpRequest request;
    request.url = std::move(url);
    request.headers = std::move(headers);
    Send(std::move(request), std::move(done));
}

void HttpClient::Post(std::string url, std::string body, Callback done, HttpHeaders headers) {
    HttpRequest request;
    request.method = HttpMethod::Post;
    request.url = std::move(url);
    request.body = std::move(body);
    request.headers = std::move(headers);
    Send(std::move(request), std::move(done));
}

HttpResponse HttpClient::Perform(const HttpRequest& request) const {
    return PerformSafely(request, state_->options.caFile, &state_->cancelled);
}

std::size_t HttpClient::InFlight() const {
    return state_->inFlight.load();
}

std::string HttpClient::StatusName(int status) {
    switch (status) {
        case 100:
            return "Continue";
        case 101:
            return "Switching Protocols";
        case 200:
            return "OK";
        case 201:
            return "Created";
        case 202:
            return "Accepted";
        case 203:
            return "Non-Authoritative Information";
        case 204:
            return "No Content";
        case 205:
            return "Reset Content";
        case 206:
            return "Partial Content";
        case 300:
            return "Multiple Choices";
        case 301:
            return "Moved Permanently";
        case 302:
            return "Found";
        case 303:
            return "See Other";
        case 304:
            return "Not Modified";
        case 307:
            return "Temporary Redirect";
        case 308:
            return "Permanent Redirect";
        case 400:
            return "Bad Request";
        case 401:
            return "Unauthorized";
        case 402:
            return "Payment Required";
        case 403:
            return "Forbidden";
        case 404:
            return "Not Found";
        case 405:
            return "Method Not Allowed";
        case 406:
            return "Not Acceptable";
        case 407:
            return "Proxy Authentication Required";
        case 408:
            return "Request Timeout";
        case 409:
            return "Conflict";
        case 410:
            return "Gone";
        case 411:
            return "Length Required";
        case 412:
            return "Precondition Failed";
        case 413:
            return "Content Too Large";
        case 414:
            return "URI Too Long";
        case 415:
            return "Unsupported Media Type";
        case 416:
            return "Range Not Satisfiable";
        case 417:
            return "Expectation Failed";
        case 421:
            return "Misdirected Request";
        case 422:
            return "Unprocessable Content";
        case 426:
            return "Upgrade Required";
        case 428:
            return "Precondition Required";
        case 429:
            return "Too Many Requests";
        case 431:
            return "Request Header Fields Too Large";
        case 500:
            return "Internal Server Error";
        case 501:
            return "Not Implemented";
        case 502:
            return "Bad Gateway";
        case 503:
            return "Service Unavailable";
        case 504:
            return "Gateway Timeout";
        case 505:
            return "HTTP Version Not Supported";
        default:
            return {};
    }
}

}  // namespace engine
