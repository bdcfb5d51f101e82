/*
 * Gives the player an offline user id kept in a persistent variable. Awake registers the provider
 * as a service and fills the variable if it is blank, GetQuarnUserID reads it back, and OnDestroy
 * removes the service.
 */
#include "meta/support/OfflineQuarnUserIDProvider.h"

#include "core/extensions/StringExtensions.h"
#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "data/variables/persistent/PersistentStringVariable.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/random/Uuid.h"

namespace Cogfront::Entities::UserIdentification
{

void OfflineQuarnUserIDProvider::Awake()
{
    // Registration comes before the null check, so the service can be found even without a
    // variable; callers then get an empty id.
    Vesk::Core::GlobalManager::AGame::RegisterService<IQuarnUserIDProvider>(SharedAs<OfflineQuarnUserIDProvider>());
    if (m_UserIDVariable == nullptr)
    {
        VDEBUG_LOG_ERROR(Vesk::Core::LogHeader::For<OfflineQuarnUserIDProvider>() +
                         "No user id variable: the player has no offline user id");
        return;
    }
    // The variable must be set before Awake runs: one assigned later gets no id generated here.
    if (Vesk::Core::ExtensionMethods::StringExtensions::IsNullEmptyOrWhitespace(m_UserIDVariable->GetValue()))
        m_UserIDVariable->SetValue(GenerateNewUserID());
}

void OfflineQuarnUserIDProvider::OnDestroy()
{
    // Uses the same interface type as the registration in Awake.
    Vesk::Core::GlobalManager::AGame::UnregisterService<IQuarnUserIDProvider>(SharedAs<OfflineQuarnUserIDProvider>());
}

std::string OfflineQuarnUserIDProvider::GetQuarnUserID()
{
    return m_UserIDVariable != nullptr ? m_UserIDVariable->GetValue() : std::string();
}

std::string OfflineQuarnUserIDProvider::GenerateNewUserID() { return Engine::Uuid::NewV4(); }

void OfflineQuarnUserIDProvider::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadReference(fields, "_UserIDVariable", m_UserIDVariable);
}

} // namespace Cogfront::Entities::UserIdentification
