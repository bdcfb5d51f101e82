/*
 * Turns a list of alias pairs from asset fields into extra names in the type binder that the JSON
 * storages share. ReadFields only fills NameToTypeBinds and Awake does the binding, so an alias
 * takes effect only if the fields are read before Awake runs.
 */
#include "data/saving/JsonTypeBinderFixer.h"

#include "core/logging/Debug.h"
#include "data/saving/AJsonDataStorage.h"
#include "data/serialization/JsonTypeNameSerializationBinder.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/json/JsonFields.h"

namespace Vesk::Saving
{

void JsonTypeBinderFixer::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    if (!fields.is_object() || !fields.contains("NameToTypeBinds"))
        return;
    context.MarkRead(fields, "NameToTypeBinds");
    const Engine::Json& binds = fields["NameToTypeBinds"];
    if (binds.is_null())
        return;
    if (!binds.is_array())
    {
        context.Error("NameToTypeBinds", std::string("must be a list, but is ") + binds.type_name());
        return;
    }
    std::vector<AliasName> aliases;
    for (const Engine::Json& bind : binds)
    {
        AliasName alias;
        std::string error;
        if (!Engine::ReadField(bind, "Alias", alias.Alias, error) ||
            !Engine::ReadField(bind, "ExistingName", alias.ExistingName, error))
        {
            context.Error("NameToTypeBinds", error);
            continue;
        }
        aliases.push_back(std::move(alias));
    }
    // Assigned once the whole list is read, so a null or non-list value leaves the earlier aliases
    // in place. Items that failed are simply absent: one good and one bad item give a list of one.
    NameToTypeBinds = std::move(aliases);
}

void JsonTypeBinderFixer::Awake()
{
    if (!NameToTypeBinds)
        return;
    const auto binder = AJsonDataStorage::SerializationBinder();
    for (const AliasName& alias : *NameToTypeBinds)
    {
        try
        {
            // The existing name is resolved before the alias is bound, so a throw there binds
            // nothing for this alias, and the loop goes on with the next.
            binder->BindNameToTypeOnly(alias.Alias, binder->BindToType(std::nullopt, alias.ExistingName));
        }
        catch (const std::exception& exception)
        {
            VDEBUG_LOG_EXCEPTION(exception);
        }
    }
}

} // namespace Vesk::Saving
