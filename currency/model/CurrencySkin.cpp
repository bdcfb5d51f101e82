#include "currency/model/CurrencySkin.h"

#include "platform/assets/AssetLoadContext.h"

namespace Vesk::CurrencySystem
{
namespace
{
// A reference authored as the term "Table/Entry" or as {"Table": .., "Entry": ..}. An empty term or object leaves it
// empty; one naming only a table or an entry (such as an old plain text) is reported and changes nothing.
void ReadLocalizedString(const Engine::Json& fields, const char* key, Engine::AssetLoadContext& context,
                         ICurrencySkin::LocalizedStringPtr& out)
{
    std::string table;
    std::string entry;
    if (const auto value = fields.find(key); value != fields.end() && value->is_object())
    {
        if (!context.ReadObject(fields, key, [&](const Engine::Json& reference) {
                context.Read(reference, "Table", table);
                context.Read(reference, "Entry", entry);
            }))
            return;
    }
    else
    {
        std::string term;
        if (!context.Read(fields, key, term))
            return;
        const auto slash = term.find('/');
        table = term.substr(0, slash);
        entry = slash == std::string::npos ? std::string() : term.substr(slash + 1);
    }
    if (table.empty() != entry.empty())
    {
        context.NonFatalError(key, "must name both a table and an entry (\"Table/Entry\" or {\"Table\", \"Entry\"})");
        return;
    }
    if (!out)
        out = Localization::LocalizedString::EMPTY();
    out->SetReference(Engine::TableReference(table), Engine::TableEntryReference(entry));
}
} // namespace

void CurrencySkin::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ReadLocalizedString(fields, "_currencyTitle", context, _currencyTitle);
    ReadLocalizedString(fields, "_currencyDescription", context, _currencyDescription);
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
