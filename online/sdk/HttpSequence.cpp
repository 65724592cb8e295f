#include "online/sdk/HttpSequence.h"

#include "online/sdk/FSdkException.h"

FEnumerator HttpSequence::Run() {
    auto answer = std::make_shared<std::optional<engine::HttpResponse>>();
    HttpRequest::Client().Send(
        HttpRequest::Build(method, url, jsonBody, headers, std::chrono::milliseconds(100000)),
        [answer](const engine::HttpResponse& response) { *answer = response; });
    while (!answer->has_value()) co_yield nullptr;
    const engine::HttpResponse& response = **answer;
    if (response.IsTransportError()) throw FSdkException(response.transportMessage);
    if (!response.Ok())
        throw FSdkException("HTTP/1.1 " + std::to_string(response.status) + " " + response.statusName);
    co_yield response.body;
}
