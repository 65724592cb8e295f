#pragma once
// One web request as a sequence: it yields each frame until the answer has come (the engine
// client delivers it on the main thread), then ends with the response text as its last value, or
// fails on a transport failure or an error status. A body that is not blank goes out as JSON.
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "online/sdk/HttpRequest.h"
#include "online/sdk/Sequence.h"

class HttpSequence : public Sequence<std::string> {
public:
    HttpSequence(engine::HttpMethod method, std::string url,
                 std::optional<std::string> jsonBody = std::nullopt,
                 std::optional<HttpRequest::HeaderMap> headers = std::nullopt)
        : method(method), url(std::move(url)), jsonBody(std::move(jsonBody)), headers(std::move(headers)) {}

    std::shared_ptr<FRoutine> EnumeratorT() override { return Run().Share(); }

private:
    FEnumerator Run();

    engine::HttpMethod method;
    std::string url;
    std::optional<std::string> jsonBody;
    std::optional<HttpRequest::HeaderMap> headers;
};
