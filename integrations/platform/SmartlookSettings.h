#pragma once

#include <cstddef>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/assets/ScriptableObject.h"
#include "platform/signals/Signal.h"

namespace Vesk::Smartlook
{

/// What a fired trigger hands to its listeners.
class SmartLookTriggerContext
{
public:
    explicit SmartLookTriggerContext(int sessionCooldown) : _SessionCooldown(sessionCooldown) {}
    int SessionCooldown() const { return _SessionCooldown; }

private:
    int _SessionCooldown;
};

/// An occasion to start recording a session, with its chance and the sessions to skip afterwards. Triggers are told
/// apart by their concrete type only: a list holds each kind once.
class ASmartLookTrigger : public Engine::IAssetFieldReader
{
public:
    static constexpr float DEFAULT_CHANCE = 0.0002f;
    static constexpr int DEFAULT_SESSION_COOLDOWN = 4;

    ASmartLookTrigger() : ASmartLookTrigger(DEFAULT_CHANCE) {}
    explicit ASmartLookTrigger(float chanceToTrigger) : m_ChanceToTrigger(chanceToTrigger) {}
    ~ASmartLookTrigger() override = default;

    virtual std::string Label() const = 0;
    float ChanceToTrigger() const { return m_ChanceToTrigger; }
    int SessionCooldown() const { return m_SessionCooldown; }

    bool operator==(const ASmartLookTrigger& other) const { return typeid(*this) == typeid(other); }
    /// The concrete type's hash, so that equal triggers hash alike.
    std::size_t HashCode() const { return std::type_index(typeid(*this)).hash_code(); }

    /// Reads "_ChanceToTrigger" and "_SessionCooldown".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    Engine::Signal<SmartLookTriggerContext> TriggeredSignal;

private:
    float m_ChanceToTrigger;
    int m_SessionCooldown = DEFAULT_SESSION_COOLDOWN;
};

class FirstSessionSmartLookTrigger final : public ASmartLookTrigger
{
public:
    std::string Label() const override { return "First Session Trigger"; }
};

class LaterSessionSmartLookTrigger final : public ASmartLookTrigger
{
public:
    std::string Label() const override { return "Later Session Trigger"; }
};

class PurchaseSmartLookTrigger final : public ASmartLookTrigger
{
public:
    std::string Label() const override { return "Purchase Trigger"; }
};

/// The authored settings of session recording. The key is a secret: it is never logged.
class SmartlookSettings : public Engine::ScriptableObject
{
public:
    const std::string& APIKey() const { return m_APIKey; }
    void SetAPIKey(std::string key) { m_APIKey = std::move(key); }
    bool Enabled() const { return m_Enabled; }
    float ChanceToRecordUser() const { return m_ChanceToRecordUser; }
    const std::vector<Engine::Ptr<ASmartLookTrigger>>& Triggers() const { return m_Triggers; }

    /// Reads "_APIKey", "_Enabled", "_ChanceToRecordUser" and "_Triggers" (inline triggers {"$type": ..}; null
    /// entries are left out).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    std::string m_APIKey;
    bool m_Enabled = false;
    float m_ChanceToRecordUser = 0.0002f;
    std::vector<Engine::Ptr<ASmartLookTrigger>> m_Triggers;
};

} // namespace Vesk::Smartlook

template <> struct std::hash<Vesk::Smartlook::ASmartLookTrigger>
{
    std::size_t operator()(const Vesk::Smartlook::ASmartLookTrigger& trigger) const { return trigger.HashCode(); }
};
