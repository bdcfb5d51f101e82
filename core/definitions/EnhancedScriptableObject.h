#pragma once

#include "platform/assets/ScriptableObject.h"
#include "platform/tasks/Task.h"

namespace Vesk::Core::Data
{

/// Base of the framework's definition assets: turns the engine's enable and disable of the asset into
/// PlayModeStarted and PlayModeEnded, the hooks in which a subclass sets up and drops its run-time state.
class EnhancedScriptableObject : public Engine::ScriptableObject
{
public:
    /// The engine enabled the asset: calls PlayModeStarted. An override calls the base.
    void OnEnable() override;
    /// The engine disabled the asset: calls PlayModeEnded. An override calls the base.
    void OnDisable() override;

    /// Soft reboot: ends the run-time state of every loaded definition asset, then restarts it a frame later.
    static Engine::Task<void> OnReboot();

protected:
    /// Sets up the asset's run-time state; empty here.
    virtual void PlayModeStarted() {}
    /// Drops the asset's run-time state; empty here.
    virtual void PlayModeEnded() {}
};

} // namespace Vesk::Core::Data
