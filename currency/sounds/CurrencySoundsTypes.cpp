#include "currency/sounds/CurrencySoundsTypes.h"

#include "currency/sounds/CurrencyControllerChangeSound.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/reflection/TypeRegistry.h"

namespace Vesk::Sounds
{

void RegisterCurrencySoundsTypes(Engine::TypeRegistry& types)
{
    // Its sound-group backend is absent, so it plays nothing.
    types.Register<CurrencyControllerChangeSound>("Vesk.Sounds.CurrencyControllerChangeSound")
        .Base<Engine::MonoBehaviour>()
        .Factory();
}

} // namespace Vesk::Sounds
