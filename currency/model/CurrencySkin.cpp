#include "currency/model/CurrencySkin.h"

#include "platform/assets/AssetLoadContext.h"
#include "presentation/localization/LocalizedStringJson.h"

namespace Vesk::CurrencySystem
{

void CurrencySkin::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    Localization::LocalizedStringJson::Read(fields, "_currencyTitle", context, _currencyTitle);
    Localization::LocalizedStringJson::Read(fields, "_currencyDescription", context, _currencyDescription);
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
