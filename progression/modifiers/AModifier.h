#pragma once

#include <string>

#include "platform/assets/ScriptableObject.h"
#include "platform/object/Object.h"
#include "progression/modifiers/IModifier.h"

namespace Vesk::Modifiers
{

/// What float and int modifiers share: the identifier, the optional apply constraint and the provider.
class AModifier : public Engine::Object, public IModifier, public Engine::IAssetFieldReader
{
public:
    const std::string& ID() const override { return m_ID; }
    /// Sets the identifier.
    void SetID(std::string id) { m_ID = std::move(id); }
    Engine::Ptr<AModifierApplyConstraint> ApplyConstraint() const override { return m_ApplyConstraint; }
    /// Sets the apply constraint (null: none).
    void SetApplyConstraint(Engine::Ptr<AModifierApplyConstraint> constraint)
    {
        m_ApplyConstraint = std::move(constraint);
    }
    /// The provider set last, or the undefined provider when none was set or it is gone.
    Engine::Ptr<IModifierProvider> Provider() const override;
    /// Sets the provider, held weakly (null: the undefined provider).
    void SetProvider(const Engine::Ptr<IModifierProvider>& provider);

    Engine::Ptr<IModifier> GetCopy(const std::string& id,
                                   const Engine::Ptr<AModifierApplyConstraint>& defaultConstraint,
                                   const Engine::Ptr<IModifierProvider>& provider) const override;
    using IModifier::GetCopy;

    bool CanApplyTo(const IModifierReceiver* receiver) const override;
    bool ApplyTo(IModifierReceiver& receiver, const IModifierProvider* source) override;

    /// Reads "_ID" and "_ApplyConstraint" (a reference to a constraint asset).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    AModifier() = default;
    /// A new object with the same values.
    AModifier(const AModifier& other);
    AModifier& operator=(const AModifier&) = delete;

    /// Whether `receiver` implements the owner interface this modifier changes.
    virtual bool FitsOwner(const IModifierReceiver& receiver) const = 0;
    /// Adds or replaces the record in the owner's variable; `receiver` fits.
    virtual void ApplyRecord(IModifierReceiver& receiver, const IModifierProvider* source) = 0;

    /// Authored as "_ID".
    std::string m_ID;
    /// Authored as "_ApplyConstraint".
    Engine::Ptr<AModifierApplyConstraint> m_ApplyConstraint;

private:
    // Weak: a provider may hold the modifiers it offers.
    Engine::Weak<IModifierProvider> _provider;
};

namespace Detail
{

/// The owner-bound half of a float or int modifier: TBase is `AFloatModifier<>` or `AIntModifier<>`, TVariable the
/// variable kind it changes, TOwner the owner interface, TSelf the concrete modifier (copied by its copy constructor).
template <class TBase, class TVariable, class TOwner, class TSelf> class OwnedModifier : public TBase
{
public:
    /// The variable of `owner` that this modifier changes.
    virtual TVariable& GetVariable(TOwner& owner) = 0;

    Engine::Ptr<IModifier> GetCopy() const override
    {
        return Engine::MakeObject<TSelf>(static_cast<const TSelf&>(*this));
    }
    using TBase::GetCopy;

protected:
    bool FitsOwner(const IModifierReceiver& receiver) const override
    {
        return dynamic_cast<const TOwner*>(&receiver) != nullptr;
    }
    TVariable* FindVariable(IModifierReceiver& receiver) override
    {
        auto* owner = dynamic_cast<TOwner*>(&receiver);
        return owner != nullptr ? &GetVariable(*owner) : nullptr;
    }
};

} // namespace Detail

} // namespace Vesk::Modifiers
