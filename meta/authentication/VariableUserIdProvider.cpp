/*
 * Answers user-id requests from an assigned string variable; it registers itself as the service in
 * Awake and withdraws the same registration in OnDestroy.
 */
#include "meta/authentication/VariableUserIdProvider.h"

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "platform/assets/AssetLoadContext.h"

namespace Cogfront::Entities::Authentication
{

void VariableUserIdProvider::Awake()
{
    Vesk::Core::GlobalManager::AGame::RegisterService<IQuarnUserIDProvider>(SharedAs<VariableUserIdProvider>());
}

void VariableUserIdProvider::OnDestroy()
{
    Vesk::Core::GlobalManager::AGame::UnregisterService<IQuarnUserIDProvider>(SharedAs<VariableUserIdProvider>());
}

std::string VariableUserIdProvider::GetQuarnUserID()
{
    // The variable is read anew on each call, so a value written after Awake is answered without
    // registering again.
    if (!m_UserIdVariable)
    {
        VDEBUG_LOG_ERROR("User id variable missing");
        return {};
    }
    return m_UserIdVariable->GetValue();
}

void VariableUserIdProvider::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadReference(fields, "_UserIdVariable", m_UserIdVariable);
}

} // namespace Cogfront::Entities::Authentication
