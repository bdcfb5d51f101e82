/*
 * Plain result records for platform sign-ins: a common flag for success in the base, and the
 * credentials of each platform in its own final subclass.
 */
#pragma once

#include <cstdint>
#include <string>

namespace Vesk::GameServices::Authentication
{

/// What a platform sign-in gave.
class AAuthData
{
public:
    AAuthData() = default;
    explicit AAuthData(bool authenticated) : Authenticated(authenticated) {}
    // Virtual so that a subclass can be destroyed through a pointer to the base.
    virtual ~AAuthData() = default;

    bool Authenticated = false;
};

/// A Google Play Games sign-in: the one-time server authorisation code.
class GooglePlayGamesAuthData final : public AAuthData
{
public:
    GooglePlayGamesAuthData() = default;
    // The strings are taken by value and moved in, so a caller passing a temporary pays for no
    // copy.
    GooglePlayGamesAuthData(std::string serverAuthCode, bool authenticated)
        : AAuthData(authenticated), ServerAuthCode(std::move(serverAuthCode))
    {
    }

    std::string ServerAuthCode;
};

/// An Apple Game Center sign-in's signature data.
class AppleGameCenterAuthData final : public AAuthData
{
public:
    AppleGameCenterAuthData() = default;
    // The members are initialised in the order they are declared, which is the reverse of the
    // parameter order for the strings.
    AppleGameCenterAuthData(std::string signature, std::string teamPlayerID, std::string salt, std::string publicKeyUrl,
                            uint64_t timestamp, bool authenticated)
        : AAuthData(authenticated), Timestamp(timestamp), PublicKeyUrl(std::move(publicKeyUrl)), Salt(std::move(salt)),
          TeamPlayerID(std::move(teamPlayerID)), Signature(std::move(signature))
    {
    }

    uint64_t Timestamp = 0;
    std::string PublicKeyUrl;
    std::string Salt;
    std::string TeamPlayerID;
    std::string Signature;
};

} // namespace Vesk::GameServices::Authentication
