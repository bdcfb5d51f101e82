/*
 * Keeps the engine's target frame rate and the stored choice in step. Only SetTargetFps writes
 * both and tells listeners; the default and the saved value change the engine silently.
 */
#include "integrations/platform/FrameRateSetter.h"

#include "platform/runtime/Application.h"
#include "platform/storage/PreferenceStore.h"

namespace Vesk::Utils::FrameRateSetting::FrameRateSetter
{

Engine::Signal<int32_t>& OnTargetFpsChanged()
{
    static Engine::Signal<int32_t> signal;
    return signal;
}

void SetTargetFps(int32_t value)
{
    Engine::Application::SetTargetFrameRate(value);
    const Engine::Ptr<Engine::PreferenceStore> preferences = Engine::PreferenceStore::Global();
    preferences->SetInt(TargetFpsID, value);
    preferences->Save();
    // Sends what the engine now reports, not the argument.
    OnTargetFpsChanged().Dispatch(Engine::Application::targetFrameRate());
}

int32_t GetTargetFps() { return Engine::Application::targetFrameRate(); }

void SetDefaultFrameRate(int32_t value)
{
    // Any stored value blocks the default, even one ApplySavedTargetFps would not apply.
    if (!Engine::PreferenceStore::Global()->HasKey(TargetFpsID))
        Engine::Application::SetTargetFrameRate(value);
}

int32_t GetDefaultSavedFPSValue() { return Engine::PreferenceStore::Global()->GetInt(TargetFpsID, DefaultSaveValue); }

void ApplySavedTargetFps()
{
    const int32_t saved = GetDefaultSavedFPSValue();
    // Also rejects DefaultSaveValue, which is negative, so an unset key leaves the engine's rate
    // alone.
    if (saved > 0)
        Engine::Application::SetTargetFrameRate(saved);
}

void ClearListeners() { OnTargetFpsChanged().RemoveAllListeners(); }

} // namespace Vesk::Utils::FrameRateSetting::FrameRateSetter
