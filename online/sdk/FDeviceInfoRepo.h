#pragma once
// The device facts every SDK request and warehouse record carries, collected once by the
// before-splash hook (Init) and fixed for the run. Texts other than the platform, the SDK core
// version, the device id and the language are lower-cased. The device id is made once per
// installation and kept in the data pool.
#include <optional>
#include <string>

class FDeviceInfoRepo {
public:
    static constexpr const char* DeviceIdKey = "FDeviceInfoRepo_Device_Id";

    // What the platform reports; tests and ports set it before Init.
    struct PlatformFacts {
        std::string packageName = "com.kelvora.game";
        std::string productName = "kelvora";
        std::string appVersion;  // the build's version when empty
        std::string deviceName = "desktop";
        std::string operatingSystem;  // the host's when empty
        std::string deviceModel;      // the host's when empty
        std::string deviceType = "Desktop";
        int screenWidth = 1080;
        int screenHeight = 1920;
        float screenDpi = 96.0f;
        std::string graphicsDeviceName = "software";
        std::string graphicsApi = "SDL2";
        std::string processorType;            // the host's when empty
        std::optional<std::string> secureId;  // the platform's secure id (none on desktop)
        std::string deviceUniqueIdentifier;   // the platform's own id, the last fallback
    };
    static PlatformFacts& Platform_();

    static inline std::string PackageName, GameName, Platform, AppVersion, SdkCoreVersion, DeviceName,
        DeviceId, DeviceOs, DeviceModel, DeviceGpu, DeviceCpu, Language;
    static inline int ScreenWidth = 0, ScreenHeight = 0;
    static inline float ScreenDpi = 0;

    // The before-splash hook: fills every fact in the Part's order (the data pool loads here).
    static void Init();

    // Valid: not empty, not "unknown" in any case, longer than 3 characters.
    static bool IsValidId(const std::optional<std::string>& candidate);
    static std::string GetDeviceId();
    // SHA-1 of model, type, graphics device and graphics API, 40 lower-case hex digits; none on a
    // failure.
    static std::optional<std::string> CreateUniqueString();
};
