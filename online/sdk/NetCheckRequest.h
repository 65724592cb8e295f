#pragma once
// A connectivity probe as an SDK action: a GET without keep-alive to a well-known site chosen by
// the device's language (one for Persian, one for Chinese, an international one otherwise; the
// addresses are settings). It always ends done; Result says whether a successful answer came,
// and a failure is kept in Exception. Blocking, like HttpRequest.
#include <atomic>
#include <exception>
#include <mutex>
#include <string>

#include "online/sdk/FAction.h"

class NetCheckRequest : public StartAction, public virtual IStartAction<bool> {
public:
    struct ProbeAddresses {
        std::string persian = "https://www.aparat.com";
        std::string chinese = "https://www.baidu.com";
        std::string international = "https://www.google.com";
    };
    static ProbeAddresses Addresses();
    static void SetAddresses(ProbeAddresses addresses);
    // The probe address for a UI culture name ("fa-IR", "zh-CN", "en-US").
    static std::string AddressFor(const std::string& cultureName);

    int32_t TimeoutMs = 10000;

    std::exception_ptr Exception() const override;
    bool Done() const override { return isDone.load(); }
    void Invoke() override;
    bool Result() const override { return result.load(); }
    bool InvokeAndGet() override;

private:
    mutable std::mutex mutex;
    std::exception_ptr exception;
    std::atomic<bool> result{false};
    std::atomic<bool> isDone{false};
};
