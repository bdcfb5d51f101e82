#pragma once

// The decorations an offer's display may carry: the authored decorator kinds and the per-offer settings of each.

#include <typeindex>

#include "data/definitiontranslation/SavedDefinition.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/object/Object.h"

namespace Cogfront
{

/// The per-offer settings of one decoration.
class ADecoratorContext : public Engine::Object, public Engine::IAssetFieldReader
{
public:
    void ReadFields(const Engine::Json&, Engine::AssetLoadContext&) override {}
};

/// An authored decorator kind with a save identifier.
class AOfferDecoratorDefinition : public Vesk::Saving::DefinitionTranslation::SavedDefinition
{
};

/// A decorator without context; also the placeholder of a saved identifier that names no authored decorator.
class OfferDecoratorDefinition : public AOfferDecoratorDefinition
{
};

/// `OfferDecoratorWithContext<>` is the untyped base of decorators with a context, `OfferDecoratorWithContext<T>`
/// the base of those whose context is a T.
template <class... T> class OfferDecoratorWithContext;

template <> class OfferDecoratorWithContext<> : public AOfferDecoratorDefinition
{
public:
    /// The context class the decorator expects.
    virtual std::type_index ContextType() const = 0;
    /// A new context of that class.
    virtual Engine::Ptr<ADecoratorContext> GetDefaultContext() const = 0;
};

template <class TContext> class OfferDecoratorWithContext<TContext> : public OfferDecoratorWithContext<>
{
public:
    std::type_index ContextType() const override { return typeid(TContext); }
    Engine::Ptr<TContext> GetDefaultContextTyped() const { return Engine::MakeObject<TContext>(); }
    Engine::Ptr<ADecoratorContext> GetDefaultContext() const override { return GetDefaultContextTyped(); }
};

/// One decoration of an offer: the decorator kind and its settings. Two configurations are equal only when they are
/// the same object.
class OfferDecoratorConfig final : public Engine::Object, public Engine::IAssetFieldReader
{
public:
    OfferDecoratorConfig() = default;
    OfferDecoratorConfig(Engine::Ptr<AOfferDecoratorDefinition> decorator, Engine::Ptr<ADecoratorContext> context)
        : m_Decorator(std::move(decorator)), m_Context(std::move(context))
    {
    }

    const Engine::Ptr<AOfferDecoratorDefinition>& Decorator() const { return m_Decorator; }
    const Engine::Ptr<ADecoratorContext>& Context() const { return m_Context; }

    /// Reads "_Decorator" (a reference) and "_Context" (inline, with its "$type").
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    Engine::Ptr<AOfferDecoratorDefinition> m_Decorator;
    Engine::Ptr<ADecoratorContext> m_Context;
};

} // namespace Cogfront
