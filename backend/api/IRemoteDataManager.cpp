/*
 * Gives the remote data interface's destructor its one out-of-line definition.
 */
#include "backend/api/IRemoteDataManager.h"

namespace Vesk::RemoteData
{

IRemoteDataManager::~IRemoteDataManager() = default;

} // namespace Vesk::RemoteData
