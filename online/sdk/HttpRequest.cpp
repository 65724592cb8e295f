#include "online/sdk/HttpRequest.h"

#include <algorithm>
#include <cctype>

#include "online/sdk/FSdkException.h"
#include "platform/core/Task.h"

namespace {

bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

engine::HttpClient& HttpRequest::Client() {
    static engine::HttpClient client;
    return client;
}

std::string HttpRequest::StatusWord(int status) {
    std::string name = engine::HttpClient::StatusName(status);
    std::erase(name, ' ');
    return name.empty() ? std::to_string(status) : name;
}

engine::HttpRequest HttpRequest::Build(engine::HttpMethod method, const std::string& url,
                                       const std::optional<std::string>& jsonBody,
                                       const std::optional<HeaderMap>& headers,
                                       std::chrono::milliseconds timeout) {
    engine::HttpRequest request;
    request.method = method;
    request.url = url;
    request.timeout = timeout;
    if (jsonBody && !IsBlank(*jsonBody)) {
        request.body = *jsonBody;
        request.headers.emplace_back("Content-Type", "application/json; charset=utf-8");
    }
    if (headers)
        for (const auto& [name, value] : *headers) request.headers.emplace_back(name, value);
    return request;
}

std::exception_ptr HttpRequest::Exception() const {
    std::lock_guard lock(mutex);
    return exception;
}

std::optional<std::string> HttpRequest::Result() const {
    std::lock_guard lock(mutex);
    return result;
}

void HttpRequest::Fail(std::exception_ptr failure) {
    std::lock_guard lock(mutex);
    result.reset();
    exception = std::move(failure);
}

void HttpRequest::Invoke() {
    try {
        auto response = Client().Perform(Build(RequestType, URL, JsonBody, Headers, Timeout));
        if (response.TimedOut()) {
            Fail(std::make_exception_ptr(engine::OperationCanceled()));
            return;
        }
        if (response.IsTransportError()) {
            Fail(std::make_exception_ptr(FSdkException(response.transportMessage)));
            return;
        }
        if (!response.Ok()) {
            Fail(std::make_exception_ptr(FSdkException(StatusWord(response.status) + response.body)));
            return;
        }
        {
            std::lock_guard lock(mutex);
            result = std::move(response.body);
        }
        isDone = true;
    } catch (...) {
        Fail(std::current_exception());
    }
}

std::optional<std::string> HttpRequest::InvokeAndGet() {
    Invoke();
    return Result();
}
