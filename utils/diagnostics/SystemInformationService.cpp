/*
 * Gathers facts about device, engine and game into titled sections and turns them into a plain
 * report. CreateDefaultSet calls one builder per section; most store values read at that moment,
 * while the display and runtime builders store getters through Live. CreateReport then walks a set
 * in order, drops private entries unless asked for them, and reads each remaining value, which is
 * when the getters run. The Enum overloads give enumeration values a readable name, and
 * GetBytesReadable formats the memory sizes.
 */
#include "utils/diagnostics/SystemInformationService.h"

#include "platform/diagnostics/Exceptions.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/Screen.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/SystemInfo.h"
#include "platform/runtime/Time.h"
#include "platform/scene/SceneManager.h"
#include "platform/text/NumberFormat.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace Vesk::Debugging::Diagnostics::SystemInformationService
{

namespace
{

// Being 64-bit, it keeps memory sizes from overflowing: 8192 MB is 8589934592 bytes, more than a
// 32-bit int holds.
constexpr int64_t BytesPerMegabyte = 1024 * 1024;

// An enumeration value shown by its name from `names` (indexed by number), or by its number when unnamed.
template <class E, size_t N> InfoValue Named(E value, const std::array<std::string_view, N>& names)
{
    auto number = static_cast<int64_t>(value);
    // The range is tested before the table is indexed. With a table of four names, 3 gives the
    // last name, while 7 or -1 gives "7" or "-1"; an empty name in the table also falls back to
    // the number.
    std::string name = number >= 0 && static_cast<size_t>(number) < N && !names[static_cast<size_t>(number)].empty()
                           ? std::string(names[static_cast<size_t>(number)])
                           : std::to_string(number);
    return InfoValue::EnumValue{std::move(name), number};
}

InfoValue Enum(Engine::DeviceType value)
{
    // A name's position is its enumerator's number, in this table and the ones below, so inserting
    // or reordering names would mislabel values.
    return Named(value, std::array<std::string_view, 4>{"Unknown", "Handheld", "Console", "Desktop"});
}

InfoValue Enum(Engine::BatteryStatus value)
{
    return Named(value, std::array<std::string_view, 5>{"Unknown", "Charging", "Discharging", "NotCharging", "Full"});
}

InfoValue Enum(Engine::SystemLanguage value)
{
    // Two languages have names here; the others are shown by their number.
    std::string name = value == Engine::SystemLanguage::English   ? "English"
                       : value == Engine::SystemLanguage::Unknown ? "Unknown"
                                                                  : std::to_string(static_cast<int>(value));
    return InfoValue::EnumValue{std::move(name), static_cast<int64_t>(value)};
}

InfoValue Enum(Engine::RuntimePlatform value)
{
    return InfoValue::EnumValue{Engine::RuntimePlatformName(value), static_cast<int64_t>(value)};
}

InfoValue Enum(Engine::ApplicationInstallMode value)
{
    return Named(
        value, std::array<std::string_view, 6>{"Unknown", "Store", "DeveloperBuild", "Adhoc", "Enterprise", "Editor"});
}

InfoValue Enum(Engine::ApplicationSandboxType value)
{
    return Named(value, std::array<std::string_view, 4>{"Unknown", "NotSandboxed", "Sandboxed", "SandboxBroken"});
}

InfoValue Enum(Engine::FullScreenMode value)
{
    // Unlike its neighbours, this table has no "Unknown" in front: number 0 is already a real
    // mode.
    return Named(value, std::array<std::string_view, 4>{"ExclusiveFullScreen", "FullScreenWindow", "MaximizedWindow",
                                                        "Windowed"});
}

InfoValue Enum(Engine::ScreenOrientation value)
{
    return Named(value, std::array<std::string_view, 6>{"Unknown", "Portrait", "PortraitUpsideDown", "LandscapeLeft",
                                                        "LandscapeRight", "AutoRotation"});
}

// A flags value by the names of its flags joined with ", " (as flags enumerations print).
InfoValue Enum(Engine::CopyTextureSupport value)
{
    static constexpr std::array<std::string_view, 5> flags = {"Basic", "Copy3D", "DifferentTypes", "TextureToRT",
                                                              "RTToTexture"};
    auto bits = static_cast<int64_t>(value);
    std::string name;
    // A flag's place in the array is its bit position. The value 5 has bits 0 and 2 set and gives
    // "Basic, DifferentTypes".
    for (size_t bit = 0; bit < flags.size(); ++bit)
        if ((bits & (int64_t{1} << bit)) != 0)
            name += (name.empty() ? "" : ", ") + std::string(flags[bit]);
    // The mask 31 covers the five named bits. If another bit is set, the number replaces the names
    // collected so far: 33 gives "33", not "Basic".
    if (bits == 0)
        name = "None";
    else if ((bits & ~int64_t{31}) != 0)
        name = std::to_string(bits);
    return InfoValue::EnumValue{std::move(name), bits};
}

InfoSection SystemSection()
{
    // These values are read while the list is built and stay fixed in the set. The device name is
    // marked private, so CreateReport leaves it out by default.
    return {
        InfoEntry::Create("Operating System", Engine::SystemInfo::operatingSystem()),
        InfoEntry::Create("Device Name", Engine::SystemInfo::deviceName(), true),
        InfoEntry::Create("Device Type", Enum(Engine::SystemInfo::deviceType())),
        InfoEntry::Create("Device Model", Engine::SystemInfo::deviceModel()),
        InfoEntry::Create("CPU Type", Engine::SystemInfo::processorType()),
        InfoEntry::Create("CPU Count", Engine::SystemInfo::processorCount()),
        InfoEntry::Create("System Memory",
                          GetBytesReadable(int64_t{Engine::SystemInfo::systemMemorySize()} * BytesPerMegabyte)),
    };
}

InfoSection BatterySection()
{
    return {
        InfoEntry::Create("Status", Enum(Engine::SystemInfo::batteryStatus())),
        InfoEntry::Create("Battery Level", Engine::SystemInfo::batteryLevel()),
    };
}

InfoSection EngineSection()
{
    // The literal "Yes" goes through InfoValue's const char* constructor, so it is held as text
    // and not as a truth value.
    return {
        InfoEntry::Create("Version", Engine::Application::engineVersion()),
        InfoEntry::Create("Debug", Engine::Application::isDebugBuild()),
        InfoEntry::Create("System Language", Enum(Engine::Application::systemLanguage())),
        InfoEntry::Create("Platform", Enum(Engine::Application::platform())),
        InfoEntry::Create("Install Mode", Enum(Engine::Application::installMode())),
        InfoEntry::Create("Sandbox", Enum(Engine::Application::sandboxType())),
        InfoEntry::Create("Native Code", "Yes"),
        InfoEntry::Create("Application Version", Engine::Application::version()),
    };
}

// A live entry.
InfoEntry Live(std::string title, std::function<InfoValue()> getter)
{
    // The std::function parameter selects the getter overload of Create, so the lambda is stored
    // and run on each read instead of being evaluated now.
    return InfoEntry::Create(std::move(title), std::move(getter));
}

InfoSection DisplaySection()
{
    // Screen facts can change while the set is held, so each getter asks again. A screen 1920 wide
    // and 1080 high reads "1920x1080".
    return {
        Live("Resolution",
             [] { return std::to_string(Engine::Screen::width()) + "x" + std::to_string(Engine::Screen::height()); }),
        Live("DPI", [] { return InfoValue(Engine::Screen::dpi()); }),
        Live("Fullscreen", [] { return InfoValue(Engine::Screen::fullScreen()); }),
        Live("Fullscreen Mode", [] { return Enum(Engine::Screen::fullScreenMode()); }),
        Live("Orientation", [] { return Enum(Engine::Screen::orientation()); }),
    };
}

InfoSection RuntimeSection()
{
    return {
        Live("Play Time", [] { return InfoValue(Engine::Time::realtimeSinceStartup()); }),
        Live("Level Play Time", [] { return InfoValue(Engine::Time::timeSinceLevelLoad()); }),
        Live("Current Level",
             [] {
                 // One scene object supplies both parts, so the name and the index belong to the
                 // same scene.
                 Engine::Scene scene = Engine::SceneManager::GetActiveScene();
                 return scene.name() + " (Index: " + std::to_string(scene.buildIndex()) + ")";
             }),
        Live("Quality Level",
             [] {
                 int level = Engine::QualitySettings::GetQualityLevel();
                 std::vector<std::string> names = Engine::QualitySettings::names();
                 // The list may not cover the current level. With three names, level 2 gives the
                 // third name followed by " (2)", while level 3 throws, which InfoEntry::Value
                 // turns into error text for this entry alone.
                 if (level < 0 || static_cast<size_t>(level) >= names.size())
                     throw Engine::IndexOutOfRangeException("Index was outside the bounds of the array.");
                 return names[static_cast<size_t>(level)] + " (" + std::to_string(level) + ")";
             }),
    };
}

InfoSection FeaturesSection()
{
    using Engine::SystemInfo;
    return {
        InfoEntry::Create("Location", SystemInfo::supportsLocationService()),
        InfoEntry::Create("Accelerometer", SystemInfo::supportsAccelerometer()),
        InfoEntry::Create("Gyroscope", SystemInfo::supportsGyroscope()),
        InfoEntry::Create("Vibration", SystemInfo::supportsVibration()),
        InfoEntry::Create("Audio", SystemInfo::supportsAudio()),
    };
}

InfoSection GraphicsDeviceSection(const Engine::GraphicsSupport& graphics)
{
    // "Device Name" is also a title in the System section; that is allowed because titles need to
    // be unique only within a section. The memory size is widened to 64 bits before the
    // multiplication.
    return {
        InfoEntry::Create("Device Name", graphics.graphicsDeviceName),
        InfoEntry::Create("Device Vendor", graphics.graphicsDeviceVendor),
        InfoEntry::Create("Device Version", graphics.graphicsDeviceVersion),
        InfoEntry::Create("Graphics Memory", GetBytesReadable(int64_t{graphics.graphicsMemorySize} * BytesPerMegabyte)),
        InfoEntry::Create("Max Tex Size", graphics.maxTextureSize),
    };
}

InfoSection GraphicsFeaturesSection(const Engine::GraphicsSupport& g)
{
    // The entries hold their own values, so the reference needs to stay valid only during this
    // call. A new title must differ from the others here, or CreateReport throws.
    return {
        InfoEntry::Create("UV Starts at top", g.graphicsUVStartsAtTop),
        InfoEntry::Create("Shader Level", g.graphicsShaderLevel),
        InfoEntry::Create("Multi Threaded", g.graphicsMultiThreaded),
        InfoEntry::Create("Hidden Service Removal (GPU)", g.hasHiddenSurfaceRemovalOnGPU),
        InfoEntry::Create("Uniform Array Indexing (Fragment Shaders)",
                          g.hasDynamicUniformArrayIndexingInFragmentShaders),
        InfoEntry::Create("Shadows", g.supportsShadows),
        InfoEntry::Create("Raw Depth Sampling (Shadows)", g.supportsRawShadowDepthSampling),
        InfoEntry::Create("Motion Vectors", g.supportsMotionVectors),
        InfoEntry::Create("Cubemaps", g.supportsRenderToCubemap),
        InfoEntry::Create("Image Effects", g.supportsImageEffects),
        InfoEntry::Create("3D Textures", g.supports3DTextures),
        InfoEntry::Create("2D Array Textures", g.supports2DArrayTextures),
        InfoEntry::Create("3D Render Textures", g.supports3DRenderTextures),
        InfoEntry::Create("Cubemap Array Textures", g.supportsCubemapArrayTextures),
        InfoEntry::Create("Copy Texture Support", Enum(g.copyTextureSupport)),
        InfoEntry::Create("Compute Shaders", g.supportsComputeShaders),
        InfoEntry::Create("Instancing", g.supportsInstancing),
        InfoEntry::Create("Hardware Quad Topology", g.supportsHardwareQuadTopology),
        InfoEntry::Create("32-bit index buffer", g.supports32bitsIndexBuffer),
        InfoEntry::Create("Sparse Textures", g.supportsSparseTextures),
        InfoEntry::Create("Render Target Count", g.supportedRenderTargetCount),
        InfoEntry::Create("Separated Render Targets Blend", g.supportsSeparatedRenderTargetsBlend),
        InfoEntry::Create("Multisampled Textures", g.supportsMultisampledTextures),
        InfoEntry::Create("Texture Wrap Mirror Once", g.supportsTextureWrapMirrorOnce),
        InfoEntry::Create("Reversed Z Buffer", g.usesReversedZBuffer),
    };
}

} // namespace

InfoSet CreateDefaultSet()
{
    InfoSet set;
    set.emplace_back("System", SystemSection());
    if (Engine::SystemInfo::batteryStatus() != Engine::BatteryStatus::Unknown)
        set.emplace_back("Battery", BatterySection());
    // This section's name comes from the engine at run time, so code looking it up in a report
    // cannot rely on a fixed string.
    set.emplace_back(Engine::Application::engineName(), EngineSection());
    set.emplace_back("Display", DisplaySection());
    set.emplace_back("Runtime", RuntimeSection());
    set.emplace_back("Features", FeaturesSection());
    const Engine::GraphicsSupport& graphics = Engine::SystemInfo::graphicsSupport();
    set.emplace_back("Graphics - Device", GraphicsDeviceSection(graphics));
    set.emplace_back("Graphics - Features", GraphicsFeaturesSection(graphics));
    return set;
}

// The temporary set lives until the call returns, and the report holds copies of titles and
// values, so nothing in it refers back to the set.
Report CreateReport(bool includePrivate) { return CreateReport(CreateDefaultSet(), includePrivate); }

Report CreateReport(const InfoSet& set, bool includePrivate)
{
    Report report;
    for (const auto& [sectionName, entries] : set)
    {
        SectionReport values;
        for (const InfoEntry& entry : entries)
        {
            // Skipping comes first, so the getter of an omitted private entry does not run, and
            // its title cannot clash with another.
            if (entry.IsPrivate() && !includePrivate)
                continue;
            bool taken = std::any_of(values.begin(), values.end(),
                                     [&](const auto& value) { return value.first == entry.Title(); });
            // A repeated title aborts the whole report, unlike a failing getter, which costs one
            // value. The check comes before Value, so the second entry's getter is not run.
            if (taken)
                throw Engine::ArgumentException("An item with the same key has already been added. Key: " +
                                                entry.Title());
            values.emplace_back(entry.Title(), entry.Value());
        }
        // Section names are not compared, so two sections of one name would both appear.
        report.emplace_back(sectionName, std::move(values));
    }
    return report;
}

std::string GetBytesReadable(int64_t bytes)
{
    // The magnitude in unsigned arithmetic, so the most negative count has one too.
    uint64_t magnitude = bytes < 0 ? uint64_t{0} - static_cast<uint64_t>(bytes) : static_cast<uint64_t>(bytes);
    std::string sign = bytes < 0 ? "-" : "";
    // Small counts stay whole: 0 gives "0 B" and -1023 gives "-1023 B".
    if (magnitude < 1024)
        return sign + std::to_string(magnitude) + " B";
    struct Unit
    {
        int exponent;
        const char* name;
    };
    // The units run from largest to smallest, so the first match is the largest that fits. EB is
    // enough, as the largest magnitude of an int64_t, 2^63, is 8 EB.
    static constexpr Unit units[] = {{60, "EB"}, {50, "PB"}, {40, "TB"}, {30, "GB"}, {20, "MB"}};
    // KB applies when no unit in the table fits, that is from 1024 up to 1048575 bytes.
    const char* name = "KB";
    uint64_t value = magnitude;
    for (const Unit& unit : units)
        if (magnitude >= (uint64_t{1} << unit.exponent))
        {
            name = unit.name;
            // The shift stops 10 bits short of the unit, leaving 1024ths of it for the fraction.
            // For 1572864 bytes the exponent is 20, so the shift by 10 gives 1536, and 1536 / 1024
            // is "1.5 MB".
            value = magnitude >> (unit.exponent - 10);
            break;
        }
    // The value is at most 2^20 - 1 here, so its conversion to double is exact. The space at the
    // end of the format separates number and unit.
    return sign + Engine::FormatCustom(static_cast<double>(value) / 1024.0, "0.### ") + name;
}

} // namespace Vesk::Debugging::Diagnostics::SystemInformationService
