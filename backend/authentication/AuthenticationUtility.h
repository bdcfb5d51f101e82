#pragma once

#include <optional>
#include <string>

#include "backend/authentication/ServiceAccountData.h"
#include "platform/tasks/Task.h"

namespace Vesk::GameServices::Authentication
{

/// Server-style sign-in of a player by a custom id, authorised by a backend service account. The endpoints and
/// the project come from configuration.
class AuthenticationUtility
{
public:
    /// Where the two endpoints live and the backend project they serve ("https://host", no trailing "/").
    struct Endpoints
    {
        std::string TokenExchangeHost;
        std::string PlayerAuthenticationHost;
        std::string ProjectId;
    };

    static void SetEndpoints(Endpoints endpoints);
    static const Endpoints& CurrentEndpoints();

    /// Uses the service account's stored token while it has not expired, else exchanges a new one and stores it
    /// under "SerAcc_" + KeyID; then signs in. None on failure.
    static Engine::Task<std::optional<AuthenticationTokens>> SignInWithCustomID(ServiceAccountData serviceAccount,
                                                                                std::string customID, bool signInOnly,
                                                                                std::string linkAccountAccessToken);
    /// Signs the player of `externalId` in with a service account's access token. None on failure (logged).
    static Engine::Task<std::optional<AuthenticationTokens>> SignInWithCustomID(std::string serviceAccountAccessToken,
                                                                                std::string externalId, bool signInOnly,
                                                                                std::string linkAccountAccessToken);
    /// The service account's access token from the token exchange; none on failure (logged).
    static Engine::Task<std::optional<std::string>> AuthenticateServiceAccount(ServiceAccountData serviceAccount);
};

} // namespace Vesk::GameServices::Authentication
