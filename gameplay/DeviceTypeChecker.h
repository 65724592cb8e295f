#pragma once
// The device class from the screen's pixel size and dots per inch: the camera fit frames the
// board differently on tablets. Static; reads engine::Screen and the platform's dpi.
enum class ENUM_Device_Type { Tablet = 0, Phone = 1 };

class DeviceTypeChecker {
public:
    static constexpr float kTabletMinDiagonalInches = 6.5f;

    // Unbounded (infinity) when the screen reports no dots per inch.
    static float DeviceDiagonalSizeInInches();
    // Phone when the longer side is at least twice the shorter (whole-number ratio), when the
    // diagonal is at most 6.5 inches, or when the screen reports no dots per inch (a device that
    // cannot say its size is taken for the common case).
    static ENUM_Device_Type GetDeviceType();
};
