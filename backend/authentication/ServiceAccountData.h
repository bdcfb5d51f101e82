#pragma once

#include <filesystem>
#include <string>

namespace Vesk::GameServices::Authentication
{

/// A backend service account's key id and secret. They let their holder sign in as any player, so they come from
/// outside configuration (a file a tool or test is given), never from shipped content.
class ServiceAccountData
{
public:
    ServiceAccountData() = default;
    ServiceAccountData(std::string keyID, std::string secretKey)
        : m_KeyID(std::move(keyID)), m_SecretKey(std::move(secretKey))
    {
    }

    const std::string& KeyID() const { return m_KeyID; }
    const std::string& SecretKey() const { return m_SecretKey; }

    /// Reads a JSON object with the strings "_KeyID" and "_SecretKey", both not empty, from `file`. False (logged,
    /// `out` left empty) otherwise.
    static bool TryLoad(const std::filesystem::path& file, ServiceAccountData& out);

private:
    std::string m_KeyID;
    std::string m_SecretKey;
};

/// The tokens of a custom-id sign-in, as the backend answers them.
class AuthenticationTokens
{
public:
    std::string userId;
    std::string idToken;
    std::string sessionToken;
};

} // namespace Vesk::GameServices::Authentication
