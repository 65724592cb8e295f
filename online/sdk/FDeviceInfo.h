/*
 * Forwards each call to a static field of FDeviceInfoRepo, so callers can read the device facts
 * but not assign them. Until FDeviceInfoRepo::Init has run, the texts are empty and the numbers
 * are 0.
 */
#pragma once
// A read-only face of the device facts that FDeviceInfoRepo collects before the splash screen;
// it holds nothing of its own.
#include <string>

#include "online/sdk/FDeviceInfoRepo.h"

class FDeviceInfo {
public:
    // The text getters return a reference to the repo's own string, not a copy, so a later Init
    // changes what a held reference shows. No lock is taken here: Init must not run while another
    // thread reads.
    static const std::string& PackageName() { return FDeviceInfoRepo::PackageName; }
    static const std::string& GameName() { return FDeviceInfoRepo::GameName; }
    static const std::string& Platform() { return FDeviceInfoRepo::Platform; }
    static const std::string& AppVersion() { return FDeviceInfoRepo::AppVersion; }
    static const std::string& SdkCoreVersion() { return FDeviceInfoRepo::SdkCoreVersion; }
    static const std::string& DeviceName() { return FDeviceInfoRepo::DeviceName; }
    static const std::string& DeviceId() { return FDeviceInfoRepo::DeviceId; }
    static const std::string& DeviceOs() { return FDeviceInfoRepo::DeviceOs; }
    static const std::string& DeviceModel() { return FDeviceInfoRepo::DeviceModel; }
    static int ScreenWidth() { return FDeviceInfoRepo::ScreenWidth; }
    static int ScreenHeight() { return FDeviceInfoRepo::ScreenHeight; }
    static float ScreenDpi() { return FDeviceInfoRepo::ScreenDpi; }
    static const std::string& DeviceGpu() { return FDeviceInfoRepo::DeviceGpu; }
    static const std::string& DeviceCpu() { return FDeviceInfoRepo::DeviceCpu; }
    static const std::string& Language() { return FDeviceInfoRepo::Language; }
};
