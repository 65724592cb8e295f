#pragma once
// HTTP requests over libcurl. Requests run on a worker pool and their responses come back on the
// main thread; a blocking form serves code that is already on a worker. TLS peers are always
// verified. Whoever needs HTTP owns an HttpClient; destroying it drops the callbacks of the
// requests still running and aborts their transfers.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class MainThreadQueue;
class ThreadPool;

enum class HttpMethod { Get, Post, Put, Delete };

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    HttpHeaders headers;
    std::string body;                           // sent as is; curl adds no content type of its own
    std::chrono::milliseconds timeout{100000};  // the whole exchange, connect included
    bool keepAlive = true;
    // Called on the worker thread as the answer's body arrives: bytes so far and the expected
    // total (0 while the server has not said).
    std::function<void(std::int64_t received, std::int64_t total)> onDownloadProgress;
};

// Either a transport failure (no HTTP answer at all) or an answer with its status.
struct HttpResponse {
    int transportError = 0;  // curl's code; 0 when an answer came
    std::string transportMessage;
    int status = 0;
    std::string statusName;  // "OK", "Not Found", ...; "" for a code without a standard name
    HttpHeaders headers;
    std::string body;

    bool IsTransportError() const { return transportError != 0; }
    bool IsHttpError() const { return !IsTransportError() && (status < 200 || status > 299); }
    bool Ok() const { return !IsTransportError() && status >= 200 && status <= 299; }
    bool TimedOut() const;
    // The first response header of that name (case-insensitive); "" when absent.
    std::string Header(std::string_view name) const;
};

class HttpClient {
public:
    struct Options {
        std::string caFile;                // a trust anchor file in place of the system store (tests)
        ThreadPool* pool = nullptr;        // nullptr: ThreadPool::Shared()
        MainThreadQueue* queue = nullptr;  // nullptr: MainThreadQueue::Main()
    };
    using Callback = std::function<void(const HttpResponse&)>;

    HttpClient();
    explicit HttpClient(Options options);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Runs the request on the pool; `done` runs on the main thread, once, unless the client is
    // destroyed first.
    void Send(HttpRequest request, Callback done);
    void Get(std::string url, Callback done, HttpHeaders headers = {});
    void Post(std::string url, std::string body, Callback done, HttpHeaders headers = {});

    // Blocks the calling thread until the answer or the time-out. Safe from several threads.
    HttpResponse Perform(const HttpRequest& request) const;

    // Requests sent and not yet delivered.
    std::size_t InFlight() const;

    // The standard reason phrase of a status code, "" when it has none.
    static std::string StatusName(int status);

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace engine
