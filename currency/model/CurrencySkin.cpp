#include "currency/model/CurrencySkin.h"

#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "data/spritesheets/SpriteSheetDefinition.h"
#include "data/values/ValueJson.h"
#include "platform/assets/AssetLoadContext.h"
#include "presentation/localization/LocalizedStringJson.h"
#include "utils/fields/AssetValueReader.h"

namespace Vesk::CurrencySystem
{
namespace
{
bool Present(const Engine::Json& fields, std::string_view key)
{
    return fields.is_object() && fields.contains(key) && !fields.at(std::string(key)).is_null();
}

// Reads fields[key] = {"_List": [{"_Key", "_Value"}]} into `out`; keys are references kept in `keys`.
template <class TVisualID, class V, class ReadValue>
void ReadVisualMap(const Engine::Json& fields, std::string_view key, std::map<Engine::Ptr<TVisualID>, V>& out,
                   std::deque<Engine::Ptr<TVisualID>>& keys, Engine::AssetLoadContext& context, ReadValue readValue)
{
    context.ReadObject(fields, key, [&](const Engine::Json& dictionary) {
        std::map<Engine::Ptr<TVisualID>, V> read;
        const bool listed = context.ReadArray(dictionary, "_List", [&](const Engine::Json& pair, int index) {
            const std::string entry = "_List[" + std::to_string(index) + "]";
            if (!pair.is_object())
            {
                context.NonFatalError(entry, "must be an object {\"_Key\", \"_Value\"}; left out");
                return;
            }
            if (!Present(pair, "_Key"))
            {
                context.MarkRead(pair, "_Key");
                context.NonFatalError("_Key", "is missing; the pair is left out");
                return;
            }
            Engine::Ptr<TVisualID>& id = keys.emplace_back();
            if (!context.ReadReference(pair, "_Key", id))
                return; // reported by the reader
            V value{};
            if (!readValue(pair, value))
            {
                if (!Present(pair, "_Value"))
                    context.NonFatalError("_Value", "is missing; the pair is left out");
                return;
            }
            if (!read.emplace(id, std::move(value)).second)
                context.NonFatalError("_Key", "names '" + id->Name() + "' again; the first value is kept");
        });
        if (listed)
            out = std::move(read);
    });
}
} // namespace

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
    context.ReadReference(fields, "_defaultSpriteSheet", _defaultSpriteSheet);

    ReadVisualMap(fields, "colors", colors, _readReferences.Colors, context,
                  [&context](const Engine::Json& pair, Engine::Color& value) {
                      return Vesk::Utils::ReadAssetValue(pair, "_Value", value, context);
                  });
    ReadVisualMap(
        fields, "_spriteNames", _spriteNames, _readReferences.SpriteNames, context,
        [&context](const Engine::Json& pair, std::string& value) { return context.Read(pair, "_Value", value); });
    ReadVisualMap(fields, "_spriteSheets", _spriteSheets, _readReferences.SpriteSheetIDs, context,
                  [this, &context](const Engine::Json& pair, SpriteSheetPtr& value) {
                      SpriteSheetPtr& sheet = _readReferences.SpriteSheets.emplace_back();
                      if (!context.ReadReference(pair, "_Value", sheet))
                          return false;
                      value = sheet;
                      return true;
                  });
}

} // namespace Vesk::CurrencySystem
