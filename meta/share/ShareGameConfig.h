#pragma once

#include <string>

#include "data/platformdata/PlatformSpecificData.h"
#include "platform/assets/ScriptableObject.h"

namespace Engine
{
class Sprite;
} // namespace Engine

namespace Vesk::Conditions
{
class ICondition;
} // namespace Vesk::Conditions

namespace Vesk::DataStructures::Variables::PersistentVariables
{
class PersistentBoolVariable;
} // namespace Vesk::DataStructures::Variables::PersistentVariables

namespace Vesk::Rewards::Interface
{
class IRewardDefinition;
} // namespace Vesk::Rewards::Interface

namespace Cogfront
{

/// The authored share of the game: the message per platform, the one-time reward, when the window is offered and
/// the two saved flags (window shown, reward received).
class ShareGameConfig : public Engine::ScriptableObject
{
public:
    using BoolVariable = Vesk::DataStructures::Variables::PersistentVariables::PersistentBoolVariable;
    using ConditionPtr = Engine::Ptr<Vesk::Conditions::ICondition>;

    Vesk::DataStructures::PlatformSpecificData<std::string> m_ShareMessage;
    /// None: no reward.
    Engine::Ptr<Vesk::Rewards::Interface::IRewardDefinition> m_ShareReward;
    /// Each: none holds.
    ConditionPtr m_ShowConditionAfterLevel;
    ConditionPtr m_ShowConditionAfterEvolution;
    ConditionPtr m_CanGrantRewardCondition;
    Engine::Ptr<Engine::Sprite> m_QRCodeSprite;
    Engine::Ptr<BoolVariable> m_HasShownPopupVariable;
    Engine::Ptr<BoolVariable> m_HasReceivedRewardVariable;

    /// Reads "_ShareMessage", "_ShareReward", the three conditions and the two variables (references).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

} // namespace Cogfront
