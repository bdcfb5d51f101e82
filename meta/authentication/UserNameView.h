#pragma once

#include "meta/authentication/ACopiedValueView.h"

namespace Cogfront::Entities::Authentication::View
{

/// Shows the player name when shown (it does not follow later changes) and copies it while shown.
class UserNameView final : public ACopiedValueView
{
public:
    /// "_FullNameText" (optional).
    Engine::Ptr<Engine::Text> m_FullNameText;
    /// "_PlayerNameVariable".
    Engine::Ptr<StringVariable> m_PlayerNameVariable;

protected:
    const Engine::Ptr<Engine::Text>& ValueText() const override { return m_FullNameText; }
    Engine::Ptr<StringVariable>& ValueVariable() override { return m_PlayerNameVariable; }
    const char* ValueVariableKey() const override { return "_PlayerNameVariable"; }
};

} // namespace Cogfront::Entities::Authentication::View
