/*
 * Fills the content-delivery config from JSON fields and answers from them which release badge
 * applies and whether an entry's override is active.
 */
#include "backend/cloudcode/CcdRemoteData.h"

#include <algorithm>

#include "platform/assets/AssetLoadContext.h"
#include "platform/json/Json.h"

namespace Vesk::GameServices::CloudContentDelivery::RemoteData
{

std::string CcdRemoteDataConfig::ReleaseBadge() const
{
    return m_OverrideReleaseBadge ? m_ReleaseBadgeOverride : std::string("latest");
}

bool CcdRemoteDataConfig::IsOverrideActive(const std::string& entryKey) const
{
    // The has_value test must come first, since it guards the dereferences after it. A missing
    // list and an empty one both give false.
    return m_EntryOverrides.has_value() &&
           std::find(m_EntryOverrides->begin(), m_EntryOverrides->end(), entryKey) != m_EntryOverrides->end();
}

void CcdRemoteDataConfig::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_BucketId", m_BucketId);
    if (fields.is_object() && fields.contains("_EntryOverrides"))
    {
        // An explicit null clears the list, while an absent key leaves it as it was.
        if (fields.at("_EntryOverrides").is_null())
            m_EntryOverrides.reset();
        else
        {
            // Reading into a local keeps the current list when Read reports failure.
            std::vector<std::string> overrides;
            if (context.Read(fields, "_EntryOverrides", overrides))
                m_EntryOverrides = std::move(overrides);
        }
    }
    context.Read(fields, "_OverrideReleaseBadge", m_OverrideReleaseBadge);
    context.Read(fields, "_ReleaseBadgeOverride", m_ReleaseBadgeOverride);
}

} // namespace Vesk::GameServices::CloudContentDelivery::RemoteData
