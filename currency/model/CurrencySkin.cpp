/*
 * Reads a currency skin from authored JSON and builds its colour, sprite-name and sprite-sheet
 * dictionaries from lists of pairs. ReadVisualMap stores the pairs in _readReferences and makes
 * the dictionary from them at once. OnAfterDeserialize makes it again from the same pairs, because
 * references may have been emptied in between. The pairs therefore have to stay where they were
 * read, which is why they live in deques and are not cleared between reads.
 */
#include "currency/model/CurrencySkin.h"

#include <deque>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>

#include "data/spritesheets/SpriteSheetDefinition.h"
#include "data/values/ValueJson.h"
#include "platform/assets/AssetLoadContext.h"
#include "presentation/localization/LocalizedStringJson.h"
#include "utils/fields/AssetValueReader.h"

namespace Vesk::CurrencySystem
{
namespace
{
// A key with an explicit null counts as missing, and a value that is not an object has no keys.
bool Present(const Engine::Json& fields, std::string_view key)
{
    return fields.is_object() && fields.contains(key) && !fields.at(std::string(key)).is_null();
}

// The dictionary of the kept pairs of the last list read; a pair whose key or referenced value was emptied since
// is left out.
template <class Pairs, class Map> void MakeVisualMap(const Pairs& pairs, Map& out)
{
    // Built aside and moved in at the end, so nothing from the previous dictionary survives.
    Map made;
    // Starts at the last list read; pairs of earlier reads are still stored but no longer count.
    for (size_t i = pairs.First; i < pairs.Pairs.size(); ++i)
    {
        const auto& pair = pairs.Pairs[i];
        bool emptied = !pair.Key;
        // Only sprite sheets have a reference as their value, so only there can the value be
        // emptied as well as the key.
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(pair.Value)>, ABaseCurrencySkin::SpriteSheetPtr>)
            emptied = emptied || !pair.Value;
        if (pair.Kept && !emptied)
            made.emplace(pair.Key, pair.Value);
    }
    out = std::move(made);
}

// Reads fields[key] = {"_List": [{"_Key", "_Value"}]} into `pairs`, each read in its place there, and makes `out`.
template <class Pairs, class Map, class ReadValue>
void ReadVisualMap(const Engine::Json& fields, std::string_view key, Map& out, Pairs& pairs,
                   Engine::AssetLoadContext& context, ReadValue readValue)
{
    context.ReadObject(fields, key, [&](const Engine::Json& dictionary) {
        // Where this list begins: if an earlier read stored 3 pairs, this one starts at index 3.
        const size_t first = pairs.Pairs.size();
        std::set<const void*> keys;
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
            // The pair is stored before it is read, so the references are read straight into their
            // final place; appending to a deque does not move its elements. A pair that fails
            // below stays in the deque with Kept false and is skipped by MakeVisualMap.
            auto& read = pairs.Pairs.emplace_back();
            if (!context.ReadReference(pair, "_Key", read.Key))
                return; // reported by the reader
            if (!readValue(pair, read.Value))
            {
                // Only an absent or null value is reported here; one that is present but could not
                // be read gets no message from this code.
                if (!Present(pair, "_Value"))
                    context.NonFatalError("_Value", "is missing; the pair is left out");
                return;
            }
            // The key is claimed only after the value was read, so a pair with a bad value does
            // not block a later pair with the same key. Keys are compared by object, not by name.
            if (!keys.insert(read.Key.get()).second)
                context.NonFatalError("_Key", "names '" + read.Key->Name() + "' again; the first value is kept");
            else
                read.Kept = true;
        });
        // Without a list, First, Listed and the dictionary stay as an earlier read left them.
        if (!listed)
            return;
        pairs.First = first;
        pairs.Listed = true;
        MakeVisualMap(pairs, out);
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
    ReadVisualMap(fields, "_spriteSheets", _spriteSheets, _readReferences.SpriteSheets, context,
                  [&context](const Engine::Json& pair, SpriteSheetPtr& sheet) {
                      return context.ReadReference(pair, "_Value", sheet);
                  });
}

void CurrencySkin::OnAfterDeserialize()
{
    ABaseCurrencySkin::OnAfterDeserialize();
    // Listed guards dictionaries that were never read from a list: making them again from no pairs
    // would wipe entries set in code.
    if (_readReferences.Colors.Listed)
        MakeVisualMap(_readReferences.Colors, colors);
    if (_readReferences.SpriteNames.Listed)
        MakeVisualMap(_readReferences.SpriteNames, _spriteNames);
    if (_readReferences.SpriteSheets.Listed)
        MakeVisualMap(_readReferences.SpriteSheets, _spriteSheets);
}

} // namespace Vesk::CurrencySystem
