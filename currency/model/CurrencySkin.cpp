#include "currency/model/CurrencySkin.h"

#include "platform/assets/AssetLoadContext.h"

namespace Vesk::CurrencySystem
{

void CurrencySkin::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_currencyTitle", _currencyTitle);
    context.Read(fields, "_currencyDescription", _currencyDescription);
    context.Read(fields, "_increasedSound", _increasedSound);
    context.Read(fields, "_decreasedSound", _decreasedSound);
    context.Read(fields, "_defaultSpriteName", _defaultSpriteName);
    context.ReadObject(fields, "_defaultColor", [this, &context](const Engine::Json& color) {
        context.Read(color, "r", _defaultColor.r);
        context.Read(color, "g", _defaultColor.g);
        context.Read(color, "b", _defaultColor.b);
        context.Read(color, "a", _defaultColor.a);
    });
}

} // namespace Vesk::CurrencySystem
