#pragma once

#include "core/services/IService.h"

namespace Vesk::Networking
{

/// The latest verdict of the connectivity probes.
enum class ConnectivityState
{
    /// No probe has reached a verdict since the check began.
    Unknown,
    /// The latest probe with a verdict reached the internet.
    Connected,
    /// The latest probe with a verdict failed.
    NotConnected,
};

/// What lower modules read of the connectivity service, which registers under this interface once loaded: whether the
/// device can reach the internet.
class INetworkConnectivityManager : public virtual Vesk::Core::IService
{
public:
    ~INetworkConnectivityManager() override;

    /// Whether the latest probe that reached a verdict got through; false from the start of the check until one does.
    virtual bool IsConnected() const = 0;
    /// The latest verdict, Unknown while none has been reached.
    virtual ConnectivityState State() const = 0;
};

} // namespace Vesk::Networking
