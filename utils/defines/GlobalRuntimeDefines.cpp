/*
 * Makes one defines asset reachable from static lookups through a weak slot, which the first
 * enabled asset fills. Each lookup goes through that slot again, so the list reads as empty once
 * the asset is gone.
 */
#include "utils/defines/GlobalRuntimeDefines.h"

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "platform/assets/AssetLoadContext.h"

namespace Vesk::Utils::RuntimeDefines
{

namespace
{
Engine::Weak<GlobalRuntimeDefines>& InstanceSlot()
{
    static Engine::Weak<GlobalRuntimeDefines> instance;
    return instance;
}
} // namespace

Engine::Ptr<GlobalRuntimeDefines> GlobalRuntimeDefines::Instance()
{
    Engine::Ptr<GlobalRuntimeDefines> instance = InstanceSlot().lock();
    // The lock succeeds while anyone still holds the object, even after the engine has destroyed
    // it, hence the second test.
    return Engine::IsAlive(instance) ? instance : nullptr;
}

const std::vector<std::string>& GlobalRuntimeDefines::CurrentDefines()
{
    // Static because a reference to it is returned and must outlive the call.
    static const std::vector<std::string> none;
    // Only the main thread touches the assets, so the instance outlives the caller's use of its list.
    const GlobalRuntimeDefines* instance = Instance().get();
    return instance != nullptr ? instance->m_CurrentDefines : none;
}

void GlobalRuntimeDefines::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    EnhancedScriptableObject::ReadFields(fields, context);
    context.Read(fields, "_CurrentDefines", m_CurrentDefines);
}

void GlobalRuntimeDefines::PlayModeStarted()
{
    Engine::Ptr<GlobalRuntimeDefines> current = Instance();
    // An asset that is enabled again finds itself in the slot and passes without a warning.
    if (current && current.get() != this)
    {
        VDEBUG_LOG_WARNING(Core::LogHeader::For<GlobalRuntimeDefines>() + "'" + Name() + "' is ignored: '" +
                           current->Name() + "' already holds the runtime defines");
        return;
    }
    InstanceSlot() = SharedAs<GlobalRuntimeDefines>();
}

} // namespace Vesk::Utils::RuntimeDefines
