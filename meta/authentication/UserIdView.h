#pragma once

#include "meta/authentication/ACopiedValueView.h"

namespace Cogfront::Entities::Authentication::View
{

/// Shows the player id when shown (it does not follow later changes) and copies it while shown.
class UserIdView final : public ACopiedValueView
{
public:
    /// "_IdText" (optional).
    Engine::Ptr<Engine::Text> m_IdText;
    /// "_PlayerIdVariable".
    Engine::Ptr<StringVariable> m_PlayerIdVariable;

protected:
    const Engine::Ptr<Engine::Text>& ValueText() const override { return m_IdText; }
    Engine::Ptr<StringVariable>& ValueVariable() override { return m_PlayerIdVariable; }
    const char* ValueVariableKey() const override { return "_PlayerIdVariable"; }
};

} // namespace Cogfront::Entities::Authentication::View
