/*
 * Destroys the component during its own start, once the base class has started.
 */
#include "purchasing/iap/IAPManagerCheats.h"

#include "platform/scene/Lifetime.h"

namespace Vesk::Purchasing::IAPCheats
{

void IAPManagerCheats::Start()
{
    MonoBehaviour::Start();
    Engine::Destroy(this);
}

} // namespace Vesk::Purchasing::IAPCheats
