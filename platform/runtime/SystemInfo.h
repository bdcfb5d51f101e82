#pragma once

// Queries about the device the application runs on. Headless there is no graphics device, battery or sensor.

#include <string>

namespace Engine
{

/// The kind of device.
enum class DeviceType
{
    Unknown = 0,
    Handheld = 1,
    Console = 2,
    Desktop = 3,
};

/// The battery's state.
enum class BatteryStatus
{
    Unknown = 0,
    Charging = 1,
    Discharging = 2,
    NotCharging = 3,
    Full = 4,
};

/// The texture copies the graphics device supports (flags).
enum class CopyTextureSupport
{
    None = 0,
    Basic = 1,
    Copy3D = 2,
    DifferentTypes = 4,
    TextureToRT = 8,
    RTToTexture = 16,
};

/// What the graphics device offers; headless: a null device that supports nothing.
struct GraphicsSupport
{
    std::string graphicsDeviceName = "Null Device";
    std::string graphicsDeviceVendor;
    std::string graphicsDeviceVersion = "NULL 1.0 [1.0]";
    int graphicsMemorySize = 0;
    int maxTextureSize = 0;
    bool graphicsUVStartsAtTop = false;
    int graphicsShaderLevel = 0;
    bool graphicsMultiThreaded = false;
    bool hasHiddenSurfaceRemovalOnGPU = false;
    bool hasDynamicUniformArrayIndexingInFragmentShaders = false;
    bool supportsShadows = false;
    bool supportsRawShadowDepthSampling = false;
    bool supportsMotionVectors = false;
    bool supportsRenderToCubemap = false;
    bool supportsImageEffects = false;
    bool supports3DTextures = false;
    bool supports2DArrayTextures = false;
    bool supports3DRenderTextures = false;
    bool supportsCubemapArrayTextures = false;
    CopyTextureSupport copyTextureSupport = CopyTextureSupport::None;
    bool supportsComputeShaders = false;
    bool supportsInstancing = false;
    bool supportsHardwareQuadTopology = false;
    bool supports32bitsIndexBuffer = false;
    bool supportsSparseTextures = false;
    int supportedRenderTargetCount = 0;
    bool supportsSeparatedRenderTargetsBlend = false;
    int supportsMultisampledTextures = 0;
    int supportsTextureWrapMirrorOnce = 0;
    bool usesReversedZBuffer = false;
};

/// The device the application runs on.
class SystemInfo
{
public:
    SystemInfo() = delete;

    /// An identifier of this device that stays the same from run to run: the system's machine identifier
    /// (/etc/machine-id, else /var/lib/dbus/machine-id), read once; empty when neither can be read.
    static std::string deviceUniqueIdentifier();

    /// Makes deviceUniqueIdentifier answer this text (tests).
    static void SetDeviceUniqueIdentifier(std::string identifier);

    /// Goes back to the system's identifier.
    static void ResetDeviceUniqueIdentifier();

    /// The operating system's name and version ("Linux 6.1.0").
    static std::string operatingSystem();
    /// The device's user-given name (the host name).
    static std::string deviceName();
    /// The kind of device: a desktop.
    static DeviceType deviceType();
    /// The device's model.
    static std::string deviceModel();
    /// The processor's type.
    static std::string processorType();
    /// How many processors there are.
    static int processorCount();
    /// The system memory in megabytes.
    static int systemMemorySize();
    /// The battery's state: unknown unless a test sets one.
    static BatteryStatus batteryStatus();
    /// The battery's charge from 0 to 1; -1 when unknown.
    static float batteryLevel();
    /// Pretends to have a battery in this state (tests); `BatteryStatus::Unknown` removes it.
    static void SetBattery(BatteryStatus status, float level);
    /// Whether a location service exists (no).
    static bool supportsLocationService() { return false; }
    /// Whether an accelerometer exists (no).
    static bool supportsAccelerometer() { return false; }
    /// Whether a gyroscope exists (no).
    static bool supportsGyroscope() { return false; }
    /// Whether the device can vibrate (no).
    static bool supportsVibration() { return false; }
    /// Whether audio plays (no: the game runs headless).
    static bool supportsAudio() { return false; }
    /// What the graphics device offers.
    static const GraphicsSupport& graphicsSupport();

    /// Back to the start-up values (no battery).
    static void ResetForTests();
};

} // namespace Engine
