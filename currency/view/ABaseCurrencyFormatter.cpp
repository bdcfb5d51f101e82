/*
 * Gives formatters a shared answer for amounts they can't handle: an error naming the dynamic
 * type, or "null", and empty text.
 */
#include "currency/view/ABaseCurrencyFormatter.h"

#include "core/logging/Debug.h"
#include "platform/object/TypeName.h"

namespace Vesk::CurrencySystem
{

std::string ABaseCurrencyFormatter::Unsupported(const ICurrencyAmount<>* amount)
{
    VDEBUG_LOG_ERROR("Type " + (amount ? Engine::TypeName(typeid(*amount)) : std::string("null")) +
                     " is not supported!");
    return {};
}

} // namespace Vesk::CurrencySystem
