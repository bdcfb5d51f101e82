/*
 * Fills the triggers' chance and cooldown and the recording settings from asset fields.
 */
#include "integrations/platform/SmartlookSettings.h"

#include <algorithm>

#include "platform/assets/AssetLoadContext.h"

namespace Vesk::Smartlook
{

void ASmartLookTrigger::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_ChanceToTrigger", m_ChanceToTrigger);
    context.Read(fields, "_SessionCooldown", m_SessionCooldown);
}

void SmartlookSettings::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_APIKey", m_APIKey);
    context.Read(fields, "_Enabled", m_Enabled);
    context.Read(fields, "_ChanceToRecordUser", m_ChanceToRecordUser);
    // Filtered right after a successful read, so that code walking Triggers can use the entries
    // without testing them for null.
    if (context.ReadPolymorphicList(fields, "_Triggers", m_Triggers))
        std::erase(m_Triggers, nullptr);
}

} // namespace Vesk::Smartlook
