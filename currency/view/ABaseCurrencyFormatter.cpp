#include "currency/view/ABaseCurrencyFormatter.h"

#include "platform/diagnostics/Log.h"
#include "platform/object/TypeName.h"

namespace Vesk::CurrencySystem
{

std::string ABaseCurrencyFormatter::Unsupported(const ICurrencyAmount<>* amount)
{
    ENGINE_LOG_ERROR("Type " + (amount ? Engine::TypeName(typeid(*amount)) : std::string("null")) +
                     " is not supported!");
    return {};
}

} // namespace Vesk::CurrencySystem
