#pragma once
// Carries warehouse records to the log endpoint: a bounded queue of wrapped records, flushed as
// one batch POST on the SDK's scheduler (the first flush on the first pass, then 15 s after each
// flush ends), and moved into the data pool while the application is stopped. A flush removes
// exactly the records it sent, so records queued or dropped meanwhile are neither lost nor sent
// twice. Made on first use; lives for the process.
#include <chrono>
#include <memory>
#include <vector>

#include "analytics/WarehouseLogs.h"
#include "online/sdk/FLimitQueue.h"
#include "online/sdk/RepeatAction.h"

class LogSendService {
public:
    static constexpr const char* CachedRequestList = "Request_Queue";
    static constexpr int MaxSize = 100;
    static inline std::chrono::milliseconds RequestTimeout{60000};

    static LogSendService& Instance();
    // A fresh sender in place of the old one (a new run in tests).
    static void Reset();

    void Enqueue(DataWrapper wrapper) { waitingQueue.Enqueue(std::move(wrapper)); }
    void FlushQueue();
    void SaveRequest();
    void LoadRequests();

    std::size_t Count() const { return waitingQueue.Count(); }
    std::vector<DataWrapper> Queued() const { return waitingQueue.ToArray(); }

    FLimitQueue<DataWrapper> waitingQueue{MaxSize};
    std::shared_ptr<RepeatAction> flushing;

    LogSendService();
    ~LogSendService();
};
