#pragma once

// Saved classes and a registry shared by the serializer's test files.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/serialization/FormerJsonTypeNameAttribute.h"
#include "data/serialization/JsonSerializer.h"
#include "data/serialization/JsonTypeNameAttribute.h"
#include "data/serialization/JsonTypeNameSerializationBinder.h"
#include "platform/reflection/TypeBuilder.h"

namespace SerializerTestTypes
{

using Vesk::Serialization::JsonDescription;

class Item : public Engine::Object
{
public:
    std::string m_Name;
    int m_Level = 0;

    static void DescribeJson(JsonDescription<Item>& json)
    {
        json.Member("Name", &Item::m_Name).FormerName("name");
        json.Member("Level", &Item::m_Level);
    }
};

class Sword final : public Item
{
public:
    float m_Sharpness = 0.0f;

    static void DescribeJson(JsonDescription<Sword>& json)
    {
        json.Base<Item>();
        json.Member("Sharpness", &Sword::m_Sharpness);
    }
};

// Registered without a JSON type name: written under its full name and module.
class Shield final : public Item
{
public:
    int m_Armor = 0;

    static void DescribeJson(JsonDescription<Shield>& json)
    {
        json.Base<Item>();
        json.Member("Armor", &Shield::m_Armor);
    }
};

// Registered, described, but no Item.
class Stranger final : public Engine::Object
{
public:
    Stranger() { ++Made; }
    static inline int Made = 0;
    int m_Value = 0;
    static void DescribeJson(JsonDescription<Stranger>& json) { json.Member("Value", &Stranger::m_Value); }
};

// A whole-value list: written as a JSON array of its items.
class ItemList final : public Engine::Object
{
public:
    std::vector<Engine::Ptr<Item>> m_Items;
    static void DescribeJson(JsonDescription<ItemList>& json) { json.Items(&ItemList::m_Items); }
};

struct Stats
{
    int m_Strength = 0;
    int m_Speed = 0;
    static void DescribeJson(JsonDescription<Stats>& json)
    {
        json.Member("Strength", &Stats::m_Strength);
        json.Member("Speed", &Stats::m_Speed);
    }
};

class Inventory final : public Engine::Object
{
public:
    Engine::Ptr<Item> m_Main;
    std::vector<Engine::Ptr<Item>> m_Items;
    std::vector<int> m_Log;
    std::vector<int> m_Slots;
    std::map<std::string, int> m_Counts;
    Stats m_Stats;
    Engine::Ptr<Engine::Object> m_Anything;

    static void DescribeJson(JsonDescription<Inventory>& json)
    {
        json.Member("Main", &Inventory::m_Main);
        json.Member("Items", &Inventory::m_Items);
        json.Member("Log", &Inventory::m_Log);
        json.Member("Slots", &Inventory::m_Slots).Replace();
        json.Member("Counts", &Inventory::m_Counts);
        json.Member("Stats", &Inventory::m_Stats);
        json.Member("Anything", &Inventory::m_Anything);
    }
};

/// A registry holding the classes above in a module that can see the type-name attributes.
inline void RegisterTypes(Engine::TypeRegistry& types)
{
    using namespace Vesk::Serialization;
    types.AddModule(Engine::ModuleInfo{"tests", "SerializerTests", false, {"Vesk.Data"}});
    types.Register<Item>("Game.Item").Factory().Attribute(JsonContractAttribute::Of<Item>());
    types.Register<Sword>("Game.Sword")
        .Base<Item>()
        .Factory()
        .Attribute(JsonTypeNameAttribute("Sword"))
        .Attribute(FormerJsonTypeNameAttribute("Blade"))
        .Attribute(JsonContractAttribute::Of<Sword>());
    types.Register<Shield>("Game.Shield").Base<Item>().Factory().Attribute(JsonContractAttribute::Of<Shield>());
    types.Register<Stranger>("Game.Stranger")
        .Factory()
        .Attribute(JsonTypeNameAttribute("Stranger"))
        .Attribute(JsonContractAttribute::Of<Stranger>());
    types.Register<ItemList>("Game.ItemList")
        .Factory()
        .Attribute(JsonTypeNameAttribute("ItemList"))
        .Attribute(JsonContractAttribute::Of<ItemList>());
    types.Register<Inventory>("Game.Inventory").Factory().Attribute(JsonContractAttribute::Of<Inventory>());
}

/// The save-file settings over `types`: type names where the class differs, short names from the binder.
inline Vesk::Serialization::JsonSerializerSettings SaveSettings(const Engine::TypeRegistry& types)
{
    Vesk::Serialization::JsonSerializerSettings settings;
    settings.Types = &types;
    settings.TypeNameHandling = Vesk::Serialization::TypeNameHandling::Auto;
    settings.SerializationBinder = std::make_shared<Vesk::Serialization::JsonTypeNameSerializationBinder>(types);
    return settings;
}

template <class T> Engine::Ptr<T> Make(std::string name, int level)
{
    auto item = std::make_shared<T>();
    item->m_Name = std::move(name);
    item->m_Level = level;
    return item;
}

} // namespace SerializerTestTypes
