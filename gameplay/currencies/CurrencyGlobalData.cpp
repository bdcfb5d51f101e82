/*
 * Gives static access to the currency references of one loaded global data asset. The getters
 * share a helper that looks the instance up on every call, so they cache nothing and return null
 * while there is no instance. ReadFields fills the references that the getters hand out.
 */
#include "gameplay/currencies/CurrencyGlobalData.h"

#include <utility>

#include "platform/assets/AssetLoadContext.h"

namespace Cogfront
{

namespace
{

// Takes a pointer to member, so a single null check on the instance serves all three getters.
CurrencyGlobalData::DefinitionPtr CurrencyOfGlobalData(CurrencyGlobalData::DefinitionPtr CurrencyGlobalData::* field)
{
    const Engine::Ptr<CurrencyGlobalData> data = CurrencyGlobalData::Instance();
    return data != nullptr ? (*data).*field : nullptr;
}

} // namespace

CurrencyGlobalData::DefinitionPtr CurrencyGlobalData::RunCoins()
{
    return CurrencyOfGlobalData(&CurrencyGlobalData::m_RunCoins);
}

CurrencyGlobalData::DefinitionPtr CurrencyGlobalData::SoftCurrency()
{
    return CurrencyOfGlobalData(&CurrencyGlobalData::m_SoftCurrency);
}

CurrencyGlobalData::DefinitionPtr CurrencyGlobalData::Gems()
{
    return CurrencyOfGlobalData(&CurrencyGlobalData::m_Gems);
}

void CurrencyGlobalData::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    EnhancedScriptableObject::ReadFields(fields, context);
    for (const auto& [key, field] : {std::pair{"_RunCoins", &m_RunCoins}, std::pair{"_SoftCurrency", &m_SoftCurrency},
                                     std::pair{"_Gems", &m_Gems}})
    {
        context.ReadReference(fields, key, *field);
        // A dangling reference is reported by the reader; an absent or null one here, as the game needs all three.
        const auto found = fields.find(key);
        // With "_Gems" null and the other two keys present, only "_Gems" is reported here, and the
        // loop still visits every field.
        if (found == fields.end() || found->is_null())
            context.NonFatalError(key, "is missing: the game needs this currency");
    }
}

} // namespace Cogfront
