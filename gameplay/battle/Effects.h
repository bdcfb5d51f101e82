#pragma once

#include <vector>

#include "data/definitiontranslation/ADefinitionsTranslator.h"
#include "data/definitiontranslation/SavedDefinition.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/object/Object.h"

namespace Cogfront
{

class AEffectInstance;
class EffectsController;

/// One entry of an effect: how long it lasts and how long it has run. Authored inline ({"$type": ...}).
class AEffectData : public Engine::Object, public Engine::IAssetFieldReader
{
public:
    /// Seconds the entry has run.
    float CurrentTime = 0.0f;

    virtual float Duration() const = 0;
    virtual void SetDuration(float duration) = 0;
    /// A new entry of the same parameters that has not run yet.
    virtual Engine::Ptr<AEffectData> GetCopy() const = 0;
    void ReadFields(const Engine::Json&, Engine::AssetLoadContext&) override {}
};

/// A kind of status effect, authored with a saved identifier.
class AEffectTypeDefinition : public Vesk::Saving::DefinitionTranslation::SavedDefinition
{
public:
    /// The state of this effect on one unit; null for a kind that has none.
    virtual Engine::Ptr<AEffectInstance> CreateEffectInstance() = 0;
    virtual Engine::Ptr<AEffectData> CreateDefaultEffectData() = 0;
};

/// An effect kind whose entries are of type TEffectData.
template <class TEffectData> class TypedEffectTypeDefinition : public AEffectTypeDefinition
{
public:
    Engine::Ptr<AEffectData> CreateDefaultEffectData() override { return Engine::MakeObject<TEffectData>(); }
};

/// The state of one effect kind on one unit: its entries, advanced every frame.
class AEffectInstance : public Engine::Object
{
public:
    /// True while the instance has entries.
    virtual bool IsActive() const = 0;
    virtual Engine::Ptr<AEffectTypeDefinition> Effect() const = 0;
    /// Adds an entry; data of another effect's kind is ignored.
    virtual void AddEffectEntry(const Engine::Ptr<AEffectData>& data) = 0;
    virtual void TickEffect(float deltaTime, EffectsController& controller) = 0;
};

/// An instance whose entries are TEffectData: each tick ages them, newest first, and drops those that ran out.
template <class TEffectData> class TypedEffectInstance : public AEffectInstance
{
public:
    explicit TypedEffectInstance(Engine::Ptr<AEffectTypeDefinition> effect) : _effect(std::move(effect)) {}

    const std::vector<Engine::Ptr<TEffectData>>& Data() const { return _data; }
    bool IsActive() const override { return !_data.empty(); }
    Engine::Ptr<AEffectTypeDefinition> Effect() const override { return _effect; }

    void AddEffectEntry(const Engine::Ptr<AEffectData>& data) override
    {
        if (auto typed = std::dynamic_pointer_cast<TEffectData>(data))
            AddEffectInternal(std::move(typed));
    }

    void TickEffect(float deltaTime, EffectsController&) override
    {
        for (size_t index = _data.size(); index-- > 0;)
        {
            _data[index]->CurrentTime += deltaTime;
            if (_data[index]->CurrentTime >= _data[index]->Duration())
                _data.erase(_data.begin() + static_cast<std::ptrdiff_t>(index));
        }
    }

protected:
    virtual void AddEffectInternal(Engine::Ptr<TEffectData> data) = 0;

    std::vector<Engine::Ptr<TEffectData>> _data;

private:
    Engine::Ptr<AEffectTypeDefinition> _effect;
};

/// A freeze: seconds for which the unit is stunned.
class FreezeEffectData final : public AEffectData
{
public:
    FreezeEffectData() = default;
    explicit FreezeEffectData(float duration) : m_Duration(duration) {}

    float Duration() const override { return m_Duration; }
    void SetDuration(float duration) override { m_Duration = duration; }
    Engine::Ptr<AEffectData> GetCopy() const override { return Engine::MakeObject<FreezeEffectData>(m_Duration); }
    /// Reads "_Duration" (0 or more).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    float m_Duration = 1.0f;
};

/// The freeze on one unit: one entry that every further freeze lengthens; it stuns the unit and shows the freeze
/// visual from the first tick with an entry to the first tick without.
class FreezeEffectInstance final : public TypedEffectInstance<FreezeEffectData>
{
public:
    using TypedEffectInstance::TypedEffectInstance;

    /// The state last shown (the base's `IsActive` still tells whether entries are left).
    bool ShownActive() const { return _shownActive; }
    void TickEffect(float deltaTime, EffectsController& controller) override;

protected:
    void AddEffectInternal(Engine::Ptr<FreezeEffectData> data) override;

private:
    bool _shownActive = false;
};

/// The freeze effect kind.
class FreezeEffectTypeDefinition final : public TypedEffectTypeDefinition<FreezeEffectData>
{
public:
    Engine::Ptr<AEffectInstance> CreateEffectInstance() override;
};

/// What an unknown saved effect kind reads as: it makes neither instances nor data.
class InvalidatedEffectTypeDefinition final : public AEffectTypeDefinition
{
public:
    Engine::Ptr<AEffectInstance> CreateEffectInstance() override { return nullptr; }
    Engine::Ptr<AEffectData> CreateDefaultEffectData() override { return nullptr; }
};

/// Every effect kind, translated to and from saved identifiers.
class EffectTypeDefinitions final : public Vesk::Saving::DefinitionTranslation::ADefinitionsTranslator<
                                        AEffectTypeDefinition, InvalidatedEffectTypeDefinition, EffectTypeDefinitions>
{
public:
    using DefinitionType = AEffectTypeDefinition;
};

} // namespace Cogfront
