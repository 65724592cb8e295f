#pragma once
// One blocking HTTP exchange as an SDK action: scheduled, it runs on a pool thread (or call
// Invoke from code already on one). It never throws: a 2xx answer's body becomes Result and the
// action done; any other answer leaves the status name and the body, run together, as its
// failure ("NotFound" then "missing"); a time-out, refused connection or bad address leaves that
// failure. A JSON body goes out only when it is not blank, and only then with a JSON content
// type. Every request shares one engine HTTP client, which verifies TLS peers.
#include <atomic>
#include <chrono>
#include <exception>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "online/sdk/FAction.h"
#include "platform/net/HttpClient.h"

class HttpRequest : public StartAction, public virtual IStartAction<std::optional<std::string>> {
public:
    using HeaderMap = std::map<std::string, std::string>;

    HttpRequest() = default;
    HttpRequest(std::string url, engine::HttpMethod requestType,
                std::optional<std::string> jsonBody = std::nullopt,
                std::optional<HeaderMap> headers = std::nullopt)
        : URL(std::move(url)),
          RequestType(requestType),
          Headers(std::move(headers)),
          JsonBody(std::move(jsonBody)) {}

    // Set these before the request is scheduled or invoked.
    std::string URL;
    engine::HttpMethod RequestType = engine::HttpMethod::Get;
    std::optional<HeaderMap> Headers;
    std::optional<std::string> JsonBody;
    std::chrono::milliseconds Timeout{100000};

    std::exception_ptr Exception() const override;
    bool Done() const override { return isDone.load(); }
    void Invoke() override;
    // The body of a successful answer; none before one or after a failure.
    std::optional<std::string> Result() const override;
    std::optional<std::string> InvokeAndGet() override;

    static engine::HttpClient& Client();
    // The status's name as one word ("NotFound"); the code's digits when it has no name.
    static std::string StatusWord(int status);
    // The request as the engine client sends it (for HttpSequence as well).
    static engine::HttpRequest Build(engine::HttpMethod method, const std::string& url,
                                     const std::optional<std::string>& jsonBody,
                                     const std::optional<HeaderMap>& headers,
                                     std::chrono::milliseconds timeout);

private:
    void Fail(std::exception_ptr failure);

    mutable std::mutex mutex;
    std::exception_ptr exception;
    std::optional<std::string> result;
    std::atomic<bool> isDone{false};
};
