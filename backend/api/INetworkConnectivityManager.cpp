#include "backend/api/INetworkConnectivityManager.h"

namespace Vesk::Networking
{

// Defined here so the interface's type information has one home for the dynamic casts of every library.
INetworkConnectivityManager::~INetworkConnectivityManager() = default;

} // namespace Vesk::Networking
