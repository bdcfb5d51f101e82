/*
 * Gives each test a fresh engine and takes it apart afterwards. SetUp resets the process-wide
 * state first, points the data paths at a temporary folder, and only then makes the Runtime from
 * Settings; TearDown drops the Runtime before the services, log capture and folder it ran with.
 * Step moves the manual clock and the Runtime by the same delta, and StepSeconds repeats Step
 * until the Runtime's own time has moved far enough.
 */
#include "platform/testing/EngineFixture.h"

#include <atomic>
#include <string>
#include <system_error>

#include <unistd.h>

#include "platform/PlatformModule.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/runtime/Application.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/CredentialStore.h"
#include "platform/storage/PreferenceStore.h"

namespace Engine
{

namespace
{
std::filesystem::path MakeTemporaryFolder()
{
    // The process id keeps test processes running side by side apart; the counter does so for
    // folders made within one process.
    static std::atomic<int> counter{0};
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = "engine-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    if (test != nullptr)
        name += std::string("-") + test->name();
    // The name of a parameterised test holds a slash, which would nest the folder: "Loads/0"
    // becomes "Loads_0".
    for (char& character : name)
        if (character == '/' || character == '\\')
            character = '_';
    std::filesystem::path folder = std::filesystem::temp_directory_path() / name;
    // An earlier process with the same id may have left files under this name.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}
} // namespace

RuntimeSettings EngineFixture::Settings() const
{
    RuntimeSettings settings;
    settings.frameDelta = kFrameDelta;
    return settings;
}

void EngineFixture::SetUp()
{
    Runtime::ResetForTests();
    ResetPlatformServicesForTests();
    TypeRegistry::Global().Clear();
    RegisterPlatformTypes(TypeRegistry::Global());
    _logCapture.emplace();
    _clock = std::make_shared<ManualClock>();
    Clock::SetCurrent(_clock);

    _dataFolder = MakeTemporaryFolder();
    std::filesystem::create_directories(_dataFolder / "data");
    std::filesystem::create_directories(_dataFolder / "persistent");
    std::filesystem::create_directories(_dataFolder / "cache");
    Application::SetDataPath((_dataFolder / "data").string());
    Application::SetPersistentDataPath((_dataFolder / "persistent").string());
    Application::SetTemporaryCachePath((_dataFolder / "cache").string());
    // Saves and preferences of a test stay in its own folder, never in the user's.
    DataFolder::SetPersistentRoot(_dataFolder / "persistent");
    PreferenceStore::ResetGlobal();
    CredentialStore::ResetGlobal();

    RuntimeSettings settings = Settings();
    // Taken from the settings, not kFrameDelta, so an overridden Settings drives the clock too.
    _frameDelta = settings.frameDelta;
    _runtime = std::make_unique<Runtime>(settings);
    AttachPlatformServices(*_runtime);
    if (WantsTestScene())
    {
        _testScene = SceneManager::CreateScene("Test");
        SceneManager::SetActiveScene(_testScene);
    }
}

void EngineFixture::TearDown()
{
    _runtime.reset();
    ResetPlatformServicesForTests();
    Runtime::ResetForTests();
    _logCapture.reset();
    PreferenceStore::ResetGlobal();
    CredentialStore::ResetGlobal();
    DataFolder::ResetPersistentRoot();
    // With an error code, a failed removal does not throw out of TearDown.
    std::error_code ignored;
    std::filesystem::remove_all(_dataFolder, ignored);
}

void EngineFixture::Step(int frames)
{
    for (int frame = 0; frame < frames; ++frame)
    {
        _clock->AdvanceSeconds(_frameDelta);
        _runtime->RunFrame(_frameDelta);
    }
}

int EngineFixture::StepSeconds(double seconds)
{
    int frames = 0;
    double start = _runtime->UnscaledTime();
    // Whole frames only: 0.1 s at 1/64 s takes 7 frames when each adds its full delta, as 6 give
    // 0.09375. Zero or less runs none, and a shutdown ends the loop early.
    while (_runtime->UnscaledTime() - start < seconds && !_runtime->IsShutDown())
    {
        Step(1);
        ++frames;
    }
    return frames;
}

void EngineFixture::SetFrameDelta(float seconds)
{
    _frameDelta = seconds;
    _runtime->SetFrameDelta(seconds);
}

} // namespace Engine
