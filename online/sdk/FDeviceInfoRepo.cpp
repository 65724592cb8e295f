/*
 * Turns what the platform reports into the SDK's set of device facts. Init reads the
 * PlatformFacts, falls back to uname or the build's version where certain texts are empty, and
 * writes the static fields. The device id takes its own path: the data pool gives the stored one,
 * and GetDeviceId works one out when there is none. Facts changed after Init do not reach the
 * fields until Init runs again.
 */
#include "online/sdk/FDeviceInfoRepo.h"

#include <sys/utsname.h>

#include <algorithm>
#include <cctype>

#include "online/sdk/FDataPool.h"
#include "platform/codec/Sha1.h"
#include "platform/services/AdvertisingIdService.h"
#include "platform/services/DeviceLocale.h"

#ifndef KELVORA_APP_VERSION
#define KELVORA_APP_VERSION "0.1"
#endif

namespace {

std::string Lower(std::string text) {
    // tolower is undefined for negative values other than EOF, so each char passes through
    // unsigned char first.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

enum class HostFact { System, Release, Machine };

std::string Host(HostFact fact) {
    utsname names{};
    if (uname(&names) != 0) return "unknown";
    switch (fact) {
        case HostFact::System:
            return names.sysname;
        case HostFact::Release:
            return names.release;
        case HostFact::Machine:
            return names.machine;
    }
    return "unknown";
}

// The English name of a language code as the platform reports it.
std::string EnglishLanguageName(const std::string& code) {
    static const std::pair<const char*, const char*> names[] = {
        {"en", "English"},    {"vi", "Vietnamese"}, {"fr", "French"},  {"de", "German"},
        {"es", "Spanish"},    {"pt", "Portuguese"}, {"it", "Italian"}, {"ja", "Japanese"},
        {"ko", "Korean"},     {"zh", "Chinese"},    {"ru", "Russian"}, {"th", "Thai"},
        {"id", "Indonesian"}, {"tr", "Turkish"},    {"ar", "Arabic"},  {"nl", "Dutch"},
        {"pl", "Polish"},     {"hi", "Hindi"},      {"ms", "Malay"},   {"sv", "Swedish"},
    };
    // Only the first two characters count: "pt-BR" becomes "pt" and gives "Portuguese". An empty
    // code matches no row and gives "Unknown".
    std::string lower = Lower(code.substr(0, 2));
    for (const auto& [c, name] : names)
        if (lower == c) return name;
    return "Unknown";
}

}  // namespace

FDeviceInfoRepo::PlatformFacts& FDeviceInfoRepo::Platform_() {
    static PlatformFacts facts;
    return facts;
}

void FDeviceInfoRepo::Init() {
    const PlatformFacts& p = Platform_();
    PackageName = Lower(p.packageName);
    GameName = Lower(p.productName);
    Platform = "android";
    AppVersion = Lower(p.appVersion.empty() ? KELVORA_APP_VERSION : p.appVersion);
    SdkCoreVersion = "2.2.4";
    DeviceName = Lower(p.deviceName);
    // GetDeviceId runs under the key's lock, and only when the key is absent; second is the stored
    // id either way. So an id once stored stays the same when the facts it was made from change.
    DeviceId = FDataPool::Instance().ComputeIfAbsent<std::string>(DeviceIdKey, &GetDeviceId).second;
    DeviceOs = Lower(p.operatingSystem.empty() ? Host(HostFact::System) + " " + Host(HostFact::Release)
                                               : p.operatingSystem);
    DeviceModel = Lower(p.deviceModel.empty() ? Host(HostFact::Machine) : p.deviceModel);
    ScreenWidth = p.screenWidth;
    ScreenHeight = p.screenHeight;
    ScreenDpi = p.screenDpi;
    DeviceGpu = Lower(p.graphicsDeviceName);
    DeviceCpu = Lower(p.processorType.empty() ? Host(HostFact::Machine) : p.processorType);
    Language = EnglishLanguageName(engine::DeviceLocale::LanguageCode());
}

bool FDeviceInfoRepo::IsValidId(const std::optional<std::string>& candidate) {
    // The has-value test must come first, as the later tests dereference the candidate. "abc" is
    // refused for its length, "abcd" passes, and "UNKNOWN" fails the lower-cased comparison.
    return candidate && !candidate->empty() && Lower(*candidate) != "unknown" && candidate->size() > 3;
}

std::string FDeviceInfoRepo::GetDeviceId() {
    std::optional<std::string> candidate;
    try {
        candidate = Platform_().secureId;
        // If this call throws, candidate still holds the rejected secure id, and the check after
        // the catch block moves on to the hash.
        if (!IsValidId(candidate)) candidate = engine::AdvertisingIdService::Installed().GetAdvertisingId();
    } catch (...) {
    }
    if (!IsValidId(candidate)) candidate = CreateUniqueString();
    if (!IsValidId(candidate)) candidate = Platform_().deviceUniqueIdentifier;
    return candidate.value_or("");
}

std::optional<std::string> FDeviceInfoRepo::CreateUniqueString() {
    const PlatformFacts& p = Platform_();
    std::string model = p.deviceModel.empty() ? Host(HostFact::Machine) : p.deviceModel;
    // The same four texts give the same id. Changing their order or case here would give a
    // different id wherever none is stored yet.
    return engine::Sha1::HexOfText(model + p.deviceType + p.graphicsDeviceName + p.graphicsApi);
}
