#include "backend/api/IGameServicesManager.h"

namespace Vesk::GameServices
{

// Defined here so the interface's type information has one home for the dynamic casts of every library.
IGameServicesManager::~IGameServicesManager() = default;

} // namespace Vesk::GameServices
