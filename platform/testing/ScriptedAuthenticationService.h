#pragma once

#include <string>

#include "platform/backend/AuthenticationService.h"

namespace Engine::Testing
{

/// A player session double: signed in or not, with the token it is given.
class ScriptedAuthenticationService final : public Engine::GameServices::IAuthenticationService
{
public:
    bool authorized = false;
    std::string accessToken;

    bool IsAuthorized() const override { return authorized; }
    std::string AccessToken() const override { return accessToken; }
};

} // namespace Engine::Testing
