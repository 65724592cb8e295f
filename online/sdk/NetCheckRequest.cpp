#include "online/sdk/NetCheckRequest.h"

#include "online/sdk/FSdkException.h"
#include "online/sdk/HttpRequest.h"
#include "platform/core/Task.h"
#include "platform/services/DeviceLocale.h"

namespace {

std::mutex& AddressMutex() {
    static std::mutex mutex;
    return mutex;
}

NetCheckRequest::ProbeAddresses& AddressSlot() {
    static NetCheckRequest::ProbeAddresses addresses;
    return addresses;
}

}  // namespace

NetCheckRequest::ProbeAddresses NetCheckRequest::Addresses() {
    std::lock_guard lock(AddressMutex());
    return AddressSlot();
}

void NetCheckRequest::SetAddresses(ProbeAddresses addresses) {
    std::lock_guard lock(AddressMutex());
    AddressSlot() = std::move(addresses);
}

std::string NetCheckRequest::AddressFor(const std::string& cultureName) {
    auto addresses = Addresses();
    if (cultureName.rfind("fa", 0) == 0) return addresses.persian;
    if (cultureName.rfind("zh", 0) == 0) return addresses.chinese;
    return addresses.international;
}

std::exception_ptr NetCheckRequest::Exception() const {
    std::lock_guard lock(mutex);
    return exception;
}

void NetCheckRequest::Invoke() {
    std::exception_ptr failure;
    try {
        engine::HttpRequest request;
        request.url = AddressFor(engine::DeviceLocale::LanguageCode());
        request.keepAlive = false;
        request.timeout = std::chrono::milliseconds(TimeoutMs);
        auto response = HttpRequest::Client().Perform(request);
        if (response.TimedOut())
            failure = std::make_exception_ptr(engine::OperationCanceled());
        else if (response.IsTransportError())
            failure = std::make_exception_ptr(FSdkException(response.transportMessage));
        else if (!response.Ok())
            failure = std::make_exception_ptr(
                FSdkException(HttpRequest::StatusWord(response.status) + response.body));
    } catch (...) {
        failure = std::current_exception();
    }
    result = failure == nullptr;
    if (failure) {
        std::lock_guard lock(mutex);
        exception = failure;
    }
    isDone = true;
}

bool NetCheckRequest::InvokeAndGet() {
    Invoke();
    return Result();
}
