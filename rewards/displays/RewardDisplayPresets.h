#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/assets/AssetLoadContext.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/object/Object.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Engine
{
class Prefab;
}

namespace Vesk::Rewards::Display
{

class RewardDisplaysPool;

/// An object whose instances a pool keeps apart by identifier, up to a size.
class IPooledObject
{
public:
    virtual ~IPooledObject() = default;
    virtual int GetPoolID() const = 0;
    virtual int GetMaxPoolSize() const = 0;
};

/// How a container display changes the preset list for the displays it nests.
enum class DisplayListModificationType : int32_t
{
    Unmodified = 0,
    Replace = 1,
    AddAndRemove = 2,
};

/// Whether `fields` is an object holding `key` (out of line: the header needs only the JSON forward declaration).
bool HoldsPresetList(const Engine::Json& fields, std::string_view key);

/// Reads an authored list of references into `list` (made when missing); the references resolve into it later, so
/// the list object must be the one kept. An absent key leaves `list` as it is.
template <class TList>
void ReadPresetList(const Engine::Json& fields, std::string_view key, Engine::Ptr<TList>& list,
                    Engine::AssetLoadContext& context)
{
    if (!HoldsPresetList(fields, key))
        return;
    if (!list)
        list = Engine::MakeObject<TList>();
    context.ReadReferenceList(fields, key, *list, Engine::AssetLoadContext::EmptyEntries::Drop);
}

/// An authored pairing of a display template with its pooling settings and nesting rule.
class ARewardDisplayPreset : public Engine::ScriptableObject, public IPooledObject
{
public:
    /// The template the displays are copied from (made by `Instantiate`, so it can be copied again); an authored
    /// template asset is copied once, inactive, when first needed.
    const Engine::Ptr<Engine::GameObject>& DisplayTemplate() const;
    void SetDisplayTemplate(Engine::Ptr<Engine::GameObject> displayTemplate)
    {
        m_DisplayTemplate = std::move(displayTemplate);
    }

    DisplayListModificationType DisplayListModification = DisplayListModificationType::Unmodified;
    /// Displays of this preset are taken from the pool.
    bool Pooled = false;
    /// Displays made in advance when the pool starts.
    int InitInstances = 4;
    /// Most displays of this preset that the pool keeps.
    int MaxPoolSize = 8;

    /// Unique to this preset asset while the program runs.
    int GetPoolID() const override { return static_cast<int>(GetInstanceID()); }
    int GetMaxPoolSize() const override { return MaxPoolSize; }
    /// The transform of a new display made from the template without a parent.
    virtual Engine::Ptr<Engine::Transform> InstantiateForPool() = 0;

    /// Reads "_displayTemplate" (a template asset), "DisplayListModification", "Pooled", "InitInstances" and
    /// "MaxPoolSize" (a value below 0 fails the asset); an override calls the base.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// The pool service for a `Pooled` preset, looked up once while playing and kept; none (logged) when missing.
    Engine::Ptr<RewardDisplaysPool> DisplayPool();
    /// A copy of the template under `parentTransform` (when given); none without a template.
    Engine::Ptr<Engine::GameObject> CopyTemplate(const Engine::Ptr<Engine::Transform>& parentTransform,
                                                 bool worldPositionStays) const;

    /// The nesting rule shared by both preset kinds.
    template <class TList>
    Engine::Ptr<TList> ModifyDisplayList(const Engine::Ptr<TList>& original, const Engine::Ptr<TList>& replaceBy,
                                         const Engine::Ptr<TList>& add, const Engine::Ptr<TList>& remove) const
    {
        switch (DisplayListModification)
        {
        case DisplayListModificationType::Unmodified:
            return original;
        case DisplayListModificationType::Replace:
            return replaceBy;
        case DisplayListModificationType::AddAndRemove:
        {
            auto copy = original ? Engine::MakeObject<TList>(*original) : Engine::MakeObject<TList>();
            if (remove)
                for (const auto& entry : *remove)
                    if (auto found = std::find(copy->begin(), copy->end(), entry); found != copy->end())
                        copy->erase(found);
            if (add)
                for (const auto& entry : *add)
                    if (std::find(copy->begin(), copy->end(), entry) == copy->end())
                        copy->push_back(entry);
            return copy;
        }
        }
        throw Engine::ArgumentOutOfRangeException("DisplayListModification");
    }

    mutable Engine::Ptr<Engine::GameObject> m_DisplayTemplate;
    Engine::Ptr<Engine::Prefab> m_DisplayTemplateAsset;
    Engine::Weak<RewardDisplaysPool> m_CachedDisplayPool;
};

} // namespace Vesk::Rewards::Display

template <> struct Engine::EnumRange<Vesk::Rewards::Display::DisplayListModificationType>
{
    static constexpr auto First = Vesk::Rewards::Display::DisplayListModificationType::Unmodified,
                          Last = Vesk::Rewards::Display::DisplayListModificationType::AddAndRemove;
};
