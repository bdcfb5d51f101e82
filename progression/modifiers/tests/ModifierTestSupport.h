/*
 * Supplies a small receiver, two modifiers and a constraint for the modifier tests. A modifier
 * names an owner interface, and its `GetVariable` asks that interface for the one variable it
 * changes, so `LuckModifier` works on whatever implements `ILuckOwner`. `Shop` implements both
 * owner interfaces and can therefore take both kinds of modifier.
 */
#pragma once

#include <string>

#include "platform/object/Object.h"
#include "progression/modifiers/AFloatModifier.h"
#include "progression/modifiers/AIntModifier.h"
#include "progression/modifiers/AModifierApplyConstraint.h"
#include "progression/modifiers/IModifierReceiver.h"

namespace ModifierTests
{

using namespace Vesk::Modifiers;

// Owner interfaces as the game writes them: each a receiver that exposes one variable.
class ILuckOwner : public virtual IModifierReceiver
{
public:
    virtual FloatModifiableVariable& Luck() = 0;
};
class IRerollOwner : public virtual IModifierReceiver
{
public:
    virtual IntModifiableVariable& Rerolls() = 0;
};

// Both owner interfaces inherit `IModifierReceiver` virtually, so a shop holds a single receiver
// base and converts to it without ambiguity. The variables are public for the tests to read and
// change directly.
class Shop : public Engine::Object, public ILuckOwner, public IRerollOwner
{
public:
    explicit Shop(bool isPlayer = true) : player(isPlayer) {}
    bool player;
    FloatModifiableVariable luck{0.2f};
    IntModifiableVariable rerolls{1};

    FloatModifiableVariable& Luck() override { return luck; }
    IntModifiableVariable& Rerolls() override { return rerolls; }
    // Lists the addresses of the shop's own members, so they are valid only as long as the shop
    // lives.
    Engine::Seq<AModifiableVariable*> GetAllModifiableVariables() override
    {
        return Engine::Seq<AModifiableVariable*>::Of({&luck, &rerolls});
    }
};

class LuckModifier : public AFloatModifier<ILuckOwner, LuckModifier>
{
public:
    LuckModifier() = default;
    // Sets the inherited fields directly; the constraint and provider stay as the base leaves
    // them.
    LuckModifier(std::string id, float value, FloatModifierType type)
    {
        m_ID = std::move(id);
        m_Value = value;
        m_ModifierType = type;
    }
    FloatModifiableVariable& GetVariable(ILuckOwner& owner) override { return owner.Luck(); }
};

class RerollModifier : public AIntModifier<IRerollOwner, RerollModifier>
{
public:
    RerollModifier() = default;
    RerollModifier(std::string id, int32_t value)
    {
        m_ID = std::move(id);
        m_Value = value;
    }
    IntModifiableVariable& GetVariable(IRerollOwner& owner) override { return owner.Rerolls(); }
};

// Fits the player's shops only.
class PlayerConstraint : public AModifierApplyConstraint
{
public:
    std::string UniqueID() const override { return "Player"; }
    bool CanApplyTo(const IModifierReceiver* receiver) const override
    {
        // The cast gives null both for a null receiver and for one that is not a `Shop`, so the
        // check below refuses either. It has to be dynamic, because a virtual base cannot be cast
        // down statically.
        auto* shop = dynamic_cast<const Shop*>(receiver);
        return shop != nullptr && shop->player;
    }
    bool CanConstraint(const IModifier&) const override { return true; }
};

} // namespace ModifierTests
