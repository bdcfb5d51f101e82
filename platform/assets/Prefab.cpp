/*
 * Turns templates into live object trees and remembers which template a copy came from. A JSON
 * template passes through two stages: its shape is checked and stored at load, and its components
 * are made and their fields read at each instantiation. Code templates skip both and run a stored
 * function instead. The by-name and copy-a-copy overloads end in the same Instantiate, which
 * records the new root in a table of weak pointers. That table is what lets a copy be copied
 * again, by rebuilding from its template.
 */
#include "platform/assets/Prefab.h"

#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/assets/ValidationResult.h"
#include "platform/diagnostics/Log.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/Transform.h"

#include <map>
#include <unordered_map>

namespace Engine
{

namespace
{
constexpr const char* CloneSuffix = "(Clone)";

// Holds owning pointers, so a registered template stays alive at least until it is replaced or
// cleared. As a function-local static the map is built on first use, which lets static
// initialisers in other files register templates.
std::map<std::string, Ptr<Prefab>>& Registered()
{
    static std::map<std::string, Ptr<Prefab>> prefabs;
    return prefabs;
}

// Instance id of each copy -> the copy and its template, for copying copies.
struct CloneRecord
{
    // Both pointers are weak: the table keeps neither the copy nor its template alive, and each
    // lookup has to lock them.
    Weak<GameObject> Instance;
    Weak<Prefab> Template;
};

struct CloneTable
{
    std::unordered_map<int64_t, CloneRecord> records;
    // Record count at which the next insertion first sweeps out expired entries.
    size_t pruneAt = 64;
};

CloneTable& Clones()
{
    static CloneTable table;
    return table;
}

// Files the instance under its id, replacing an older record with the same id. Sweeping waits for
// a threshold of twice the survivors, so its cost is spread over many insertions. With 64 records
// of which 50 are live, the sweep leaves 50 and the next one comes at 100; with 20 live the
// threshold stays at the floor of 64.
void RememberClone(const Ptr<GameObject>& instance, const Ptr<Prefab>& prefab)
{
    auto& table = Clones();
    if (table.records.size() >= table.pruneAt)
    {
        std::erase_if(table.records, [](const auto& entry) { return entry.second.Instance.expired(); });
        table.pruneAt = std::max<size_t>(64, table.records.size() * 2);
    }
    table.records[instance->GetInstanceID()] = {instance, prefab};
}

// Checks the shape of one object of a JSON tree, naming the path in errors.
void CheckObject(const Json& node, const std::string& path, AssetLoadContext& context)
{
    // Later lookups by key assume an object, so anything else ends the check of this branch here.
    if (!node.is_object())
    {
        context.Error(path, "must be an object");
        return;
    }
    if (node.contains("$ref"))
    {
        // Read as an object it would make an empty scene object and lose what the designer meant.
        context.Error(path, "is a reference {\"$ref\"}, but templates do not nest: write the object tree here");
        return;
    }
    // One row per known key: the type test as a pointer to a Json member function, and the wording
    // for the error. A new key that BuildNode reads without a type test needs a row here.
    struct Expected
    {
        const char* key;
        bool (Json::*test)() const noexcept;
        const char* kind;
    };
    // Absent keys pass, since they are optional, but a key present with null fails its test.
    // Checking goes on after a mismatch, so one load can report several mistakes.
    for (const Expected& expected :
         {Expected{"name", &Json::is_string, "a string"}, Expected{"active", &Json::is_boolean, "a bool"},
          Expected{"tag", &Json::is_string, "a string"}, Expected{"layer", &Json::is_number_integer, "an integer"},
          Expected{"position", &Json::is_object, "an object"}, Expected{"components", &Json::is_array, "an array"},
          Expected{"children", &Json::is_array, "an array"}})
        if (auto found = node.find(expected.key); found != node.end() && !((*found).*expected.test)())
            context.Error(path + "." + expected.key, std::string("must be ") + expected.kind);

    if (auto components = node.find("components"); components != node.end() && components->is_array())
        for (size_t i = 0; i < components->size(); ++i)
        {
            const Json& component = (*components)[i];
            std::string componentPath = path + ".components[" + std::to_string(i) + "]";
            auto type = component.is_object() ? component.find("$type") : component.end();
            if (!component.is_object() || type == component.end() || !type->is_string())
            {
                context.Error(componentPath, "needs a \"$type\" string naming a registered component");
                continue;
            }
            // Resolving the type at load reports a misspelt name with the file, before anything is
            // instantiated. Whether the type can be constructed and is a component is found out
            // later, in MakeComponent.
            const TypeInfo* info = nullptr;
            std::string reason;
            if (!context.Types().TryResolve(type->get<std::string>(), info, reason))
                context.Error(componentPath, "has unknown type '" + type->get<std::string>() + "': " + reason);
        }
    // The path grows with the recursion: the second component of the root's first child is
    // reported as root.children[0].components[1].
    if (auto children = node.find("children"); children != node.end() && children->is_array())
        for (size_t i = 0; i < children->size(); ++i)
            CheckObject((*children)[i], path + ".children[" + std::to_string(i) + "]", context);
}

// Makes a registered component by name; null with an error in `context` otherwise.
Ptr<Component> MakeComponent(const TypeRegistry& types, const std::string& typeName, const std::string& path,
                             AssetLoadContext& context)
{
    const TypeInfo* info = nullptr;
    std::string reason;
    if (!types.TryResolve(typeName, info, reason))
    {
        context.Error(path, "has unknown type '" + typeName + "': " + reason);
        return nullptr;
    }
    if (!info->HasDefaultConstructor())
    {
        context.Error(path, "has type '" + typeName + "', which cannot be made");
        return nullptr;
    }
    // The instance comes back untyped, so its address may not be cast straight to Component; the
    // registry first adjusts it to the Object base, and dynamic_cast finds the rest.
    std::shared_ptr<void> made;
    try
    {
        made = types.CreateInstance(*info);
    }
    catch (const std::exception& exception)
    {
        context.Error(path, "could not make '" + typeName + "': " + DescribeException(exception));
        return nullptr;
    }
    // Through Object, so that a component whose scene bases are not registered is still found.
    auto* object = static_cast<Object*>(types.Upcast(made.get(), info->Type, typeid(Object)));
    auto* component = object != nullptr ? dynamic_cast<Component*>(object) : nullptr;
    if (component == nullptr)
    {
        context.Error(path, "has type '" + typeName + "', which is not a component");
        return nullptr;
    }
    // Shares ownership with the untyped pointer while pointing at the Component part, so the
    // instance is still deleted the way it was created.
    return Ptr<Component>(made, component);
}

// Builds one object (inactive until the whole tree is made) and its subtree from a checked JSON node.
// A component made from a template, with its place in the template.
struct MadeComponent
{
    Ptr<Component> Made;
    std::string Path;
};

// Fills an already created target, then creates and fills its children depth first. Values are
// fetched without type tests, so the node must have the shape CheckObject accepts. Errors go to
// the context and building continues; the caller decides afterwards whether to keep the tree. The
// node's own name and active flag are left to the caller: the recursion handles them for children,
// Instantiate for the root.
void BuildNode(const Json& node, const Ptr<GameObject>& target, const std::string& path, const TypeRegistry& types,
               AssetLoadContext& context, std::vector<MadeComponent>& made)
{
    if (auto tag = node.find("tag"); tag != node.end())
        target->SetTag(tag->get<std::string>());
    if (auto layer = node.find("layer"); layer != node.end())
    {
        // Read as 64 bits and range-checked before narrowing, so a huge number cannot wrap into a
        // valid layer. 31 is accepted, 32 is an error.
        auto value = layer->get<int64_t>();
        if (value < 0 || value > 31)
            context.Error(path + ".layer", "must lie in 0..31");
        else
            target->SetLayer(static_cast<int>(value));
    }
    Vector3 position;
    if (context.Read(node, "position", position))
        target->transform()->SetLocalPosition(position);

    if (auto components = node.find("components"); components != node.end())
        for (size_t i = 0; i < components->size(); ++i)
        {
            const Json& fields = (*components)[i];
            std::string componentPath = path + ".components[" + std::to_string(i) + "]";
            auto component = MakeComponent(types, fields["$type"].get<std::string>(), componentPath, context);
            if (!component)
                continue;
            // From here on the pointer AddComponent answers is the one used, both for reading
            // fields and for the later checks.
            component = target->AddComponent(component);
            made.push_back(MadeComponent{component, componentPath});
            if (auto* reader = dynamic_cast<IAssetFieldReader*>(component.get()))
            {
                // ReadObject looks a value up by key, so the fields are wrapped in a one-entry
                // object whose key is the component's full path.
                Json scoped = Json::object();
                scoped[componentPath] = fields;
                context.ReadObject(scoped, componentPath,
                                   [&](const Json& value) { context.ReadFieldsOf(*reader, value); });
            }
        }
    if (auto children = node.find("children"); children != node.end())
        for (size_t i = 0; i < children->size(); ++i)
        {
            const Json& childNode = (*children)[i];
            std::string childPath = path + ".children[" + std::to_string(i) + "]";
            std::string name = childNode.value("name", std::string("GameObject"));
            // Parented at creation, so the child sits below the still inactive root while its
            // components are added.
            auto child = GameObject::Create(name, target->transform());
            if (!childNode.value("active", true))
                child->SetActive(false);
            BuildNode(childNode, child, childPath, types, context, made);
        }
}
} // namespace

Prefab::Prefab() = default;

Ptr<Prefab> Prefab::FromBuilder(std::string name, Builder builder)
{
    auto prefab = MakeObject<Prefab>();
    prefab->SetName(std::move(name));
    prefab->_builder = std::move(builder);
    return prefab;
}

Ptr<Prefab> Prefab::FromFiller(std::string name, Filler filler)
{
    auto prefab = MakeObject<Prefab>();
    prefab->SetName(std::move(name));
    prefab->_filler = std::move(filler);
    return prefab;
}

// Stores a copy of the tree for later instantiations. With a missing or non-object root nothing is
// stored, and Instantiate then reports the template as empty. The database and registry are kept
// as plain pointers, so both must outlive the template's use.
void Prefab::ReadFields(const Json& fields, AssetLoadContext& context)
{
    context.MarkRead(fields, "root");
    auto root = fields.find("root");
    if (root == fields.end() || !root->is_object())
    {
        context.Error("root", "must be an object tree");
        return;
    }
    CheckObject(*root, "root", context);
    _root = *root;
    _database = &context.Database();
    _types = &context.Types();
}

// Null is ignored. The name is taken as the key at this moment, so renaming the template later
// does not move its entry.
void PrefabRegistry::Register(const Ptr<Prefab>& prefab)
{
    if (prefab)
        Registered()[prefab->Name()] = prefab;
}

Ptr<Prefab> PrefabRegistry::Register(std::string name, Prefab::Builder builder)
{
    auto prefab = Prefab::FromBuilder(std::move(name), std::move(builder));
    Register(prefab);
    return prefab;
}

Ptr<Prefab> PrefabRegistry::Find(const std::string& name)
{
    auto found = Registered().find(name);
    return found == Registered().end() ? nullptr : found->second;
}

// Copies already made are untouched, but if the registry held the last pointer to their template,
// PrefabOf answers null for them from then on.
void PrefabRegistry::Clear() { Registered().clear(); }

// Tries the builder first, then the filler, then JSON. A template created with an empty function
// has none of these and ends in the last branch.
Ptr<GameObject> Instantiate(const Ptr<Prefab>& prefab, const Ptr<Transform>& parent)
{
    if (!IsAlive(prefab))
    {
        ENGINE_LOG_ERROR("[Prefab] Cannot instantiate a missing or destroyed template");
        return nullptr;
    }
    std::string cloneName = prefab->Name() + CloneSuffix;
    Ptr<GameObject> root;
    if (prefab->_builder)
    {
        root = prefab->_builder();
        if (!root)
        {
            ENGINE_LOGF_ERROR("[Prefab] Template '{}' built nothing", prefab->Name());
            return nullptr;
        }
        // Name and parent are applied after the builder returns, so components that woke inside it
        // saw neither.
        root->SetName(cloneName);
        if (parent)
            root->transform()->SetParent(parent, false);
    }
    else if (prefab->_filler || prefab->IsJsonTemplate())
    {
        root = GameObject::Create(cloneName, parent);
        // Inactive while it is put together, so that every component wakes with its fields set.
        root->SetActive(false);
        // Stays true for a filler template: the root is activated after the filler returns, even
        // if the filler switched it off.
        bool active = true;
        if (prefab->_filler)
            prefab->_filler(root);
        else
        {
            const TypeRegistry& types = prefab->_types != nullptr ? *prefab->_types : TypeRegistry::Global();
            AssetDatabase& database = prefab->_database != nullptr ? *prefab->_database : AssetDatabase::Main();
            std::string file = prefab->AssetPath().empty() ? prefab->Name() : prefab->AssetPath();
            // No owning asset: components hold no references back, so nothing needs clearing later.
            AssetLoadContext context(database, types, file, nullptr);
            // Collects components of the whole tree in creation order, so their checks can wait
            // until the last child exists.
            std::vector<MadeComponent> made;
            BuildNode(prefab->Root(), root, "root", types, context, made);
            // The components' own checks, once the whole tree is there for them to look at.
            if (!context.HasErrors())
                for (const MadeComponent& component : made)
                    if (const auto* validated = dynamic_cast<const IAuthoringValidation*>(component.Made.get()))
                    {
                        const TypeInfo* type = types.Find(typeid(*component.Made));
                        database.ValidateAuthoring(file,
                                                   "component '" + (type != nullptr ? type->Name : "?") + "' at '" +
                                                       component.Path + "'",
                                                   *validated);
                    }
            // Component fields are read only now: their errors are errors of the template's file all the same.
            if (context.HasErrors() || context.NonFatalErrorCount() > 0)
                AssetDatabase::ReportContentError(*prefab);
            if (context.HasErrors())
            {
                ENGINE_LOGF_ERROR("[Prefab] Template '{}' could not be instantiated ({} error(s))", file,
                                  context.ErrorCount());
                // Runs before the root is activated, so a tree with errors is removed without
                // having been switched on.
                DestroyImmediate(root);
                return nullptr;
            }
            active = prefab->Root().value("active", true);
        }
        root->SetActive(active);
    }
    else
    {
        ENGINE_LOGF_ERROR("[Prefab] Template '{}' is empty", prefab->Name());
        return nullptr;
    }
    // Recorded after activation: while its components wake, PrefabOf still answers null for the
    // new root. Children get no record here, so a child of a copy cannot itself be copied unless
    // it came from its own Instantiate call.
    RememberClone(root, prefab);
    return root;
}

Ptr<GameObject> Instantiate(const std::string& prefabName, const Ptr<Transform>& parent)
{
    auto prefab = PrefabRegistry::Find(prefabName);
    if (!prefab)
    {
        ENGINE_LOGF_ERROR("[Prefab] No template is registered as '{}'", prefabName);
        return nullptr;
    }
    return Instantiate(prefab, parent);
}

// Comparing the locked pointer with the argument guards against an id that now belongs to a
// different object. The result is also null once the template is gone.
Ptr<Prefab> PrefabOf(const Ptr<GameObject>& instance)
{
    if (!instance)
        return nullptr;
    auto& records = Clones().records;
    auto found = records.find(instance->GetInstanceID());
    if (found == records.end() || found->second.Instance.lock() != instance)
        return nullptr;
    return found->second.Template.lock();
}

Ptr<GameObject> Instantiate(const Ptr<GameObject>& original, const Ptr<Transform>& parent)
{
    if (!IsAlive(original))
    {
        ENGINE_LOG_ERROR("[Prefab] Cannot copy a missing or destroyed object");
        return nullptr;
    }
    auto prefab = PrefabOf(original);
    if (!prefab)
    {
        ENGINE_LOGF_ERROR("[Prefab] Cannot copy '{}': it was not made from a template", original->Name());
        return nullptr;
    }
    auto copy = Instantiate(prefab, parent);
    // Replaces the name given from the template: a copy of "Crate(Clone)" becomes
    // "Crate(Clone)(Clone)". Components woken during the call above still saw the template-based
    // name.
    if (copy)
        copy->SetName(original->Name() + CloneSuffix);
    return copy;
}

} // namespace Engine
