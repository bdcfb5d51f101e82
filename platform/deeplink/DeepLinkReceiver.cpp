#include "platform/deeplink/DeepLinkReceiver.h"

namespace Engine
{

Signal<LinkActivation>& DeepLinkReceiver::LinkActivated()
{
    static Signal<LinkActivation> signal;
    return signal;
}

void DeepLinkReceiver::Activate(const LinkActivation& activation) { LinkActivated().Dispatch(activation); }

void DeepLinkReceiver::ResetForTests() { LinkActivated().RemoveAllListeners(); }

} // namespace Engine
