#pragma once

#include <optional>

#include "backend/authentication/AAuthAdapter.h"
#include "backend/authentication/AAuthData.h"

namespace Vesk::GameServices::Authentication
{

/// Signs the player in to Google Play Games, gets a one-time server authorisation code and hands it to the
/// backend to sign in or to link. Once the platform signed the player in, later calls only ask for a fresh code.
class GooglePlayGamesAuthAdapter final : public AAuthAdapter
{
public:
    /// The platform signed the player in during this run.
    bool IsAuthenticated() const { return _isAuthenticated; }

    /// The backend player's record holds a Google Play Games identity.
    bool HasIdentity() const override;
    /// Signs in to the platform (silently when `automatic`) unless it did this run, then asks for a code. An
    /// overlapping call answers unauthenticated data at once.
    Engine::Task<GooglePlayGamesAuthData> Authenticate(bool automatic);
    Engine::Task<Common::GSResponse> SignIn(Engine::GameServices::SignInOptions options) override;
    Engine::Task<Common::GSResponse> LinkAccount(Engine::GameServices::LinkOptions options) override;

private:
    std::optional<GooglePlayGamesAuthData> _cachedAuthData;
    bool _isAuthenticated = false;
};

} // namespace Vesk::GameServices::Authentication
