#pragma once

#include "platform/assets/ScriptableObject.h"
#include "platform/json/Json.h"

#include <functional>
#include <string>

namespace Engine
{

class GameObject;
class Transform;
class TypeRegistry;

/// A template of a scene-object tree that `Instantiate` copies into the active scene. Made in one of three ways:
/// - a builder function that creates the tree and answers its root (its components wake as the builder adds them);
/// - a filler function that receives a new, still inactive root to fill (everything wakes once it returns);
/// - an asset file {"$type": "Engine.Prefab", "root": {...}} holding an object tree:
///   {"name", "active", "tag", "layer", "position", "components": [{"$type": "<registered component>", fields...}],
///    "children": [...]}. Components are made through the type registry and read their fields when they are
///   `IAssetFieldReader`s; the tree wakes once it is complete. An object is written out, never a reference
///   {"$ref"}: templates do not nest.
class Prefab final : public ScriptableObject
{
public:
    /// Makes the tree and answers its root.
    using Builder = std::function<Ptr<GameObject>()>;
    /// Fills a new inactive root.
    using Filler = std::function<void(const Ptr<GameObject>& root)>;

    /// An empty template (asset files fill it through ReadFields).
    Prefab();
    /// A template made by `builder`, named `name`.
    static Ptr<Prefab> FromBuilder(std::string name, Builder builder);
    /// A template filled by `filler`, named `name`.
    static Ptr<Prefab> FromFiller(std::string name, Filler filler);

    /// Reads and checks "root": its shape, and that every component type is registered.
    void ReadFields(const Json& fields, AssetLoadContext& context) override;

    /// True for a template made from JSON.
    bool IsJsonTemplate() const { return !_root.is_null(); }
    /// The JSON object tree (null for code templates).
    const Json& Root() const { return _root; }

private:
    friend Ptr<GameObject> Instantiate(const Ptr<Prefab>& prefab, const Ptr<Transform>& parent);

    Builder _builder;
    Filler _filler;
    Json _root;
    // Where the JSON template was loaded from, for its components' references; valid while this asset is alive.
    AssetDatabase* _database = nullptr;
    const TypeRegistry* _types = nullptr;
};

/// Code templates by name, for `Instantiate(name)` and the addressable stand-in.
class PrefabRegistry
{
public:
    /// Registers (or replaces) the template under its name.
    static void Register(const Ptr<Prefab>& prefab);
    /// Registers a builder template under `name`.
    static Ptr<Prefab> Register(std::string name, Prefab::Builder builder);
    /// The template registered under `name`, or null.
    static Ptr<Prefab> Find(const std::string& name);
    /// Forgets every template (for tests).
    static void Clear();
};

/// Copies `prefab` into the active scene under `parent` (a root when null), named the template's name + "(Clone)".
/// Awake (and OnEnable) of its components run inside the call when the copy is active. Null, with an error naming
/// the template, when it cannot be made: bad JSON fields leave nothing behind. An error in the fields of a JSON
/// template's components (read here, not when the template loads) counts its file as failed in its database, even
/// when the copy is still made (a reference left empty).
Ptr<GameObject> Instantiate(const Ptr<Prefab>& prefab, const Ptr<Transform>& parent = nullptr);
/// `Instantiate` of the template registered under `prefabName`; null with an error when there is none.
Ptr<GameObject> Instantiate(const std::string& prefabName, const Ptr<Transform>& parent = nullptr);
/// Copies an object that was made by `Instantiate`, by instantiating its template again, named the original's name +
/// "(Clone)". Limit: changes made to the original after it was made are not copied. An object made any other way
/// cannot be copied: null with an error.
Ptr<GameObject> Instantiate(const Ptr<GameObject>& original, const Ptr<Transform>& parent = nullptr);
/// The template an object was instantiated from, or null.
Ptr<Prefab> PrefabOf(const Ptr<GameObject>& instance);

} // namespace Engine
