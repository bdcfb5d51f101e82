/*
 * Answers a yes/no condition from a cached remote value, found by id and then by a path inside it.
 * Nothing is fetched here, and the result is not stored, so each evaluation reflects what the
 * manager holds at that moment.
 */
#include "backend/remotedata/RemoteDataBoolCondition.h"

#include "backend/api/RemoteDataValue.h"
#include "backend/remotedata/RemoteDataManager.h"
#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/diagnostics/Exceptions.h"

namespace Vesk::RemoteData
{

bool RemoteDataBoolCondition::Evaluate()
{
    Engine::Ptr<RemoteDataManager> manager;
    if (!Core::GlobalManager::AGame::TryGetService(manager))
    {
        VDEBUG_LOG_ERROR("Failed to get RemoteDataManager service!");
        return m_FallbackValue;
    }
    Engine::Json token;
    // A cache miss becomes an empty value, so the check below covers both a missing and an empty
    // entry.
    const RemoteDataValue value =
        manager->TryGetCachedValue(m_RemoteId, token) ? RemoteDataValue(std::move(token)) : RemoteDataValue();
    if (!value.HasValue())
        return m_FallbackValue;
    RemoteDataValue child;
    if (!value.TryGetChildValue(m_RemoteKeyTree, child) || !child.HasValue())
        return m_FallbackValue;
    // Only a format error turns into the fallback; other exceptions reach the caller.
    try
    {
        return child.BooleanValue();
    }
    catch (const Engine::FormatException&)
    {
        return m_FallbackValue;
    }
}

void RemoteDataBoolCondition::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_RemoteId", m_RemoteId);
    context.Read(fields, "_FallbackValue", m_FallbackValue);
    context.Read(fields, "_RemoteKeyTree", m_RemoteKeyTree);
}

} // namespace Vesk::RemoteData
