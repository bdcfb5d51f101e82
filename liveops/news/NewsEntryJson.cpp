/*
 * Converts news entries to JSON and back, naming the classes of components and conditions under
 * "$type". When writing, each component adds its own fields beside its type name; when reading,
 * the registry makes the object from that name and the component then reads the same JSON object.
 * TryFromJson fills a local entry and hands it over at the end, and ListFromJson collects those
 * that succeed. An unreadable component costs just itself, but an unreadable condition costs the
 * whole entry. A class has to be registered to survive the round trip.
 */
#include "liveops/news/NewsEntryJson.h"

#include <string>
#include <utility>

#include "core/logging/Debug.h"
#include "liveops/news/NewsJsonFields.h"
#include "platform/json/Json.h"
#include "platform/reflection/TypeRegistry.h"
#include "utils/conditions/ICondition.h"

namespace Vesk::NewsSystem::NewsEntryJson
{

namespace
{

constexpr const char* NEWS_JSON_TYPE_KEY = "$type";

// The registered name of `object`'s class, or empty.
template <class T> std::string NewsJsonTypeName(const T& object, const Engine::TypeRegistry& types)
{
    // For a polymorphic object typeid gives the class it really has, so a component passed as
    // ANewsComponent is found under its derived class.
    const Engine::TypeInfo* type = types.Find(typeid(object));
    return type != nullptr ? type->FullName : std::string();
}

// Makes the object a {"$type": ...} value names, through the registry and only as an I; null with `error` otherwise.
template <class I>
Engine::Ptr<I> NewsJsonCreate(const Engine::Json& value, const Engine::TypeRegistry& types, std::string& error)
{
    // The lookup runs on an object only; other values get the end iterator. The test below checks
    // for that before it dereferences typeName.
    const auto typeName = value.is_object() ? value.find(NEWS_JSON_TYPE_KEY) : value.end();
    if (!value.is_object() || typeName == value.end() || !typeName->is_string())
    {
        error = "it is not an object with a text \"$type\"";
        return nullptr;
    }
    Engine::Ptr<I> made;
    // On failure the registry's own text stays in error, and the callers put it into their log
    // message.
    if (!types.TryCreate<I>(typeName->get<std::string>(), made, error))
        return nullptr;
    return made;
}

} // namespace

Engine::Json ToJson(const NewsEntry& entry, const Engine::TypeRegistry& types)
{
    Engine::Json json = Engine::Json::object();
    json["ID"] = entry.ID();
    // Indexing creates the key with a null value, which WriteJson then receives by reference to
    // fill in place.
    entry.TextConfig().WriteJson(json["TextConfig"]);
    entry.TimeConfig().WriteJson(json["TimeConfig"]);
    json["IsDirectAction"] = entry.IsDirectAction();
    json["IsPopup"] = entry.IsPopup();
    NewsJsonFields::WriteText(json, "ControlText", entry.ControlText());
    NewsJsonFields::WriteText(json, "ControlExpression", entry.ControlExpression());
    // The key is created before the loop, so an entry without components still gets an empty list.
    // The reference points into json and is used up before further keys are added.
    Engine::Json& components = json["Components"] = Engine::Json::array();
    for (const auto& component : entry.Components())
    {
        if (component == nullptr)
            continue;
        const std::string typeName = NewsJsonTypeName(*component, types);
        if (typeName.empty())
        {
            VDEBUG_LOG_WARNING("[NewsEntry] " + entry.ID() + ": a component of an unregistered class is left out.");
            continue;
        }
        Engine::Json written = Engine::Json::object();
        // The type name shares one object with the component's own fields: a class registered as X
        // with a field a gives {"$type": "X", "a": ...}.
        written[NEWS_JSON_TYPE_KEY] = typeName;
        component->WriteJson(written);
        components.push_back(std::move(written));
    }
    json["MainGraphicUrl"] = entry.MainGraphicUrl();
    json["VideoUrl"] = entry.VideoUrl();
    json["IsFrontrunner"] = entry.IsFrontrunner();
    json["Priority"] = entry.Priority();
    json["OnlyForDevs"] = entry.OnlyForDevs();
    // Conditions have no JSON form of their own: only their class is written.
    if (entry.DisplayCondition() != nullptr)
    {
        // The object written here has "$type" as its single key, which is what the size check in
        // TryFromJson accepts.
        if (const std::string typeName = NewsJsonTypeName(*entry.DisplayCondition(), types); !typeName.empty())
            json["UnlockCondition"] = Engine::Json{{NEWS_JSON_TYPE_KEY, typeName}};
        else
            VDEBUG_LOG_WARNING("[NewsEntry] " + entry.ID() + ": a condition of an unregistered class is left out.");
    }
    return json;
}

bool TryFromJson(const Engine::Json& json, const Engine::TypeRegistry& types, NewsEntry& entry)
{
    const auto id = json.is_object() ? json.find("ID") : json.end();
    // A number or an empty text as "ID" is refused just like a missing one.
    if (!json.is_object() || id == json.end() || !id->is_string() || id->get<std::string>().empty())
    {
        VDEBUG_LOG_ERROR("[NewsEntry] A news entry is not an object with a text \"ID\"; it is left out.");
        return false;
    }
    NewsEntry read;
    read.SetID(id->get<std::string>());
    const std::string owner = "news entry '" + read.ID() + "'";

    // A condition that cannot be read must not be dropped the way a component is: it would become
    // null, and an item without a condition passes that test in ShouldBeDisplayed. An absent or
    // null "UnlockCondition" does mean that there is none.
    Engine::Ptr<Conditions::ICondition> condition;
    if (const auto found = json.find("UnlockCondition"); found != json.end() && !found->is_null())
    {
        std::string error;
        condition = NewsJsonCreate<Conditions::ICondition>(*found, types, error);
        // The size includes "$type" itself. {"$type": "X"} has size 1 and passes; {"$type": "X",
        // "level": 5} has size 2 and is refused, because the level would otherwise be lost
        // silently.
        if (condition == nullptr || found->size() > 1)
        {
            VDEBUG_LOG_ERROR("[NewsEntry] The " + owner + " has an \"UnlockCondition\" that cannot be read (" +
                             (condition == nullptr ? error : std::string("only its \"$type\" can be")) +
                             "); the entry is left out.");
            return false;
        }
    }
    read.SetDisplayCondition(std::move(condition));

    NewsTextConfig text;
    if (const auto found = json.find("TextConfig"); found != json.end())
        text.ReadJson(*found);
    read.SetTextConfig(std::move(text));
    NewsTimeConfig time;
    if (const auto found = json.find("TimeConfig"); found != json.end())
        time.ReadJson(*found);
    read.SetTimeConfig(std::move(time));

    // One variable serves all four flags, so each exchange resets it to false. If "IsDirectAction"
    // is true and "IsPopup" has the wrong kind, IsPopup becomes false instead of taking over the
    // earlier true.
    bool flag = false;
    NewsJsonFields::Read(json, "IsDirectAction", flag, owner);
    read.SetIsDirectAction(std::exchange(flag, false));
    NewsJsonFields::Read(json, "IsPopup", flag, owner);
    read.SetIsPopup(std::exchange(flag, false));
    NewsJsonFields::Read(json, "IsFrontrunner", flag, owner);
    read.SetIsFrontrunner(std::exchange(flag, false));
    NewsJsonFields::Read(json, "OnlyForDevs", flag, owner);
    read.SetOnlyForDevs(flag);
    // The texts share a variable in the same way, and each exchange empties it, so a member that
    // cannot be read does not inherit the text before it.
    std::string textValue;
    NewsJsonFields::Read(json, "ControlText", textValue, owner);
    read.SetControlText(std::exchange(textValue, {}));
    NewsJsonFields::Read(json, "ControlExpression", textValue, owner);
    read.SetControlExpression(std::exchange(textValue, {}));
    NewsJsonFields::Read(json, "MainGraphicUrl", textValue, owner);
    read.SetMainGraphicUrl(std::exchange(textValue, {}));
    NewsJsonFields::Read(json, "VideoUrl", textValue, owner);
    read.SetVideoUrl(std::exchange(textValue, {}));
    float priority = 0.0f;
    NewsJsonFields::Read(json, "Priority", priority, owner);
    read.SetPriority(priority);

    std::vector<NewsEntry::ComponentPtr> components;
    // An absent or null list means no components and is not worth a warning.
    if (const auto found = json.find("Components"); found != json.end() && !found->is_null())
    {
        if (!found->is_array())
            VDEBUG_LOG_WARNING("[NewsEntry] " + owner + ": \"Components\" is not a list; it is ignored.");
        else
            for (size_t index = 0; index < found->size(); ++index)
            {
                std::string error;
                const Engine::Json& element = (*found)[index];
                // The logged index is the position in the JSON list, which can differ from the one
                // in Components(): if element 0 is left out, element 1 is stored first.
                if (auto component = NewsJsonCreate<ANewsComponent>(element, types, error))
                {
                    component->ReadJson(element);
                    components.push_back(std::move(component));
                }
                else
                    VDEBUG_LOG_ERROR("[NewsEntry] The component at index " + std::to_string(index) + " of the " +
                                     owner + " cannot be read (" + error + "); it is left out.");
            }
    }
    read.SetComponents(std::move(components));
    // The caller's entry is written here and nowhere earlier, so each return of false above leaves
    // it as it was.
    entry = std::move(read);
    return true;
}

std::vector<NewsEntry> ListFromJson(const Engine::Json& json, const Engine::TypeRegistry& types)
{
    std::vector<NewsEntry> entries;
    if (!json.is_array())
    {
        VDEBUG_LOG_ERROR("[NewsEntry] The news entries are not a list; none is read.");
        return entries;
    }
    for (const Engine::Json& element : json)
    {
        // Accepted entries keep the order of the list. IDs are not compared, so two elements with
        // the same ID both end up in the result.
        NewsEntry entry;
        if (TryFromJson(element, types, entry))
            entries.push_back(std::move(entry));
    }
    return entries;
}

} // namespace Vesk::NewsSystem::NewsEntryJson
