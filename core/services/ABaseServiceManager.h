#pragma once

#include "core/globalmanager/AGame.h"
#include "core/services/ABaseService.h"
#include "core/services/DestroyProtectionType.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/Transform.h"

namespace Vesk::Core
{

/// A service component that decides how it survives scene loads and registers once it has loaded.
/// Unregisters when destroyed. Subclasses overriding Awake or OnDestroy call the base.
template <class T> class ABaseServiceManager : public ABaseService<T>
{
public:
    /// The protection kinds (one enumeration shared by every manager).
    using DestroyProtectionType = Vesk::Core::DestroyProtectionType;

    /// Whether OnLoaded registers the manager (authored as "_RegInGlobalManager"; default true).
    bool RegInGlobalManager() const { return m_RegInGlobalManager; }
    /// Sets whether OnLoaded registers the manager.
    void SetRegInGlobalManager(bool value) { m_RegInGlobalManager = value; }
    /// How the manager survives scene loads (authored as "_DestroyProtectionType"; default None).
    DestroyProtectionType GetDestroyProtectionType() const { return m_DestroyProtectionType; }
    /// Sets how the manager survives scene loads.
    void SetDestroyProtectionType(DestroyProtectionType value) { m_DestroyProtectionType = value; }

    /// The manager has loaded: registers it when RegInGlobalManager is set.
    virtual void OnLoaded()
    {
        if (m_RegInGlobalManager)
            this->RegisterService();
    }

protected:
    /// Whether creation applies the destruction protection.
    virtual bool ApplyDestroyProtectionInAwake() const = 0;

    /// Applies the destruction protection when ApplyDestroyProtectionInAwake answers true.
    void Awake() override
    {
        if (ApplyDestroyProtectionInAwake())
            ApplyDestroyProtectionType();
    }

    /// Unregisters (a manager never registered logs the registry's warning).
    void OnDestroy() override { this->UnregisterService(); }

    /// Applies m_DestroyProtectionType; ArgumentOutOfRangeException for a value outside the enumeration.
    void ApplyDestroyProtectionType()
    {
        switch (m_DestroyProtectionType)
        {
        case DestroyProtectionType::None:
            return;
        case DestroyProtectionType::MoveUnderGlobalManager:
        {
            Engine::Ptr<GlobalManager::AGame> root = GlobalManager::AGame::Instance();
            this->transform()->SetParent(root ? root->transform() : nullptr, true);
            return;
        }
        case DestroyProtectionType::DontDestroyOnLoad:
            Engine::DontDestroyOnLoad(this->gameObject());
            return;
        }
        throw Engine::ArgumentOutOfRangeException("Specified argument was out of the range of valid values.");
    }

    /// Whether OnLoaded registers the manager (authored as "_RegInGlobalManager").
    bool m_RegInGlobalManager = true;
    /// How the manager survives scene loads (authored as "_DestroyProtectionType").
    DestroyProtectionType m_DestroyProtectionType = DestroyProtectionType::None;
};

} // namespace Vesk::Core
