#pragma once

#include "gameplay/root/devtools/ADeveloperTool.h"
#include "platform/object/Object.h"

namespace Cogfront
{

class WorldManager;

/// The world manager's place in the cheats panel: it waits for the manager and has no cheats to offer yet.
class WorldManagerCheats : public ADeveloperTool
{
protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnWorldManagerRegistered(Engine::Ptr<WorldManager> manager);
    // No cheats of the worlds exist; the hooks stay for the ones to come.
    void RegisterCheats() {}
    void UnregisterCheats() {}

    bool _registered = false;
};

} // namespace Cogfront
