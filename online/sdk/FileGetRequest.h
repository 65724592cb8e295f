#pragma once
// A download of one address into one file of the persistent data folder, as an SDK action.
// Invoke only starts it (on the thread pool) and returns; progress climbs from 0 to 100 as the
// body arrives, and the end of the download (success or failure) sets it to 100 and the action
// done. The file is replaced whole, never left half written; a failed download leaves the old
// file as it was and keeps the failure in Exception. The destination is relative to the data
// folder (a path that would leave it is a failure), so no address or answer can reach other files.
#include <atomic>
#include <exception>
#include <memory>
#include <mutex>
#include <string>

#include "online/sdk/FAction.h"

class FileGetRequest : public StartAction {
public:
    FileGetRequest(std::string url, std::string destination);

    const std::string url;
    const std::string destination;

    std::exception_ptr Exception() const override;
    bool Done() const override { return state_->isDone.load(); }
    // Starts the download and returns at once.
    void Invoke() override;
    int progress() const { return state_->progress.load(); }

private:
    // Shared with the download, which may outlive the action.
    struct State {
        std::atomic<int> progress{0};
        std::atomic<bool> isDone{false};
        mutable std::mutex mutex;
        std::exception_ptr exception;
        void Fail(std::exception_ptr failure);
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};
