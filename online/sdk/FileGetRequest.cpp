#include "online/sdk/FileGetRequest.h"

#include <algorithm>
#include <cstdint>
#include <span>

#include "online/sdk/FSdkException.h"
#include "online/sdk/HttpRequest.h"
#include "platform/storage/FileStorage.h"
#include "platform/threads/ThreadPool.h"

FileGetRequest::FileGetRequest(std::string url, std::string destination)
    : url(std::move(url)), destination(std::move(destination)) {}

void FileGetRequest::State::Fail(std::exception_ptr failure) {
    std::lock_guard lock(mutex);
    exception = std::move(failure);
}

std::exception_ptr FileGetRequest::Exception() const {
    std::lock_guard lock(state_->mutex);
    return state_->exception;
}

void FileGetRequest::Invoke() {
    try {
        engine::HttpRequest request;
        request.url = url;
        std::weak_ptr<State> weak = state_;
        request.onDownloadProgress = [weak](std::int64_t received, std::int64_t total) {
            auto state = weak.lock();
            if (!state || total <= 0) return;
            // 100 is kept for the end, which also covers the file being written.
            state->progress = static_cast<int>(std::min<std::int64_t>(99, received * 100 / total));
        };
        engine::FileStorage storage;
        engine::ThreadPool::Shared().Submit(
            [state = state_, request = std::move(request), storage, destination = destination] {
                try {
                    const engine::HttpResponse response = HttpRequest::Client().Perform(request);
                    if (response.IsTransportError())
                        state->Fail(std::make_exception_ptr(FSdkException(response.transportMessage)));
                    else if (!response.Ok())
                        state->Fail(std::make_exception_ptr(
                            FSdkException(HttpRequest::StatusWord(response.status) + response.body)));
                    else if (auto written = storage.WriteBytes(
                                 destination, std::span(reinterpret_cast<const std::uint8_t*>(response.body.data()),
                                                        response.body.size()));
                             !written)
                        state->Fail(std::make_exception_ptr(FSdkException(written.error())));
                } catch (...) {
                    state->Fail(std::current_exception());
                }
                state->progress = 100;
                state->isDone = true;
            });
    } catch (...) {
        state_->Fail(std::current_exception());
    }
}
