#pragma once

#include <cstdint>
#include <string>

#include "core/logging/Debug.h"
#include "platform/json/Json.h"
#include "platform/time/DateTime.h"

namespace Vesk::External::JWT
{

/// The registered claims of a token: issued-at ("iat") and expiration ("exp"), seconds since the Unix epoch.
class BaseJsonWebTokenPayload
{
public:
    int64_t _issuedAt = 0;
    int64_t _expirationTime = 0;

    Engine::DateTime IssuedAt() const;
    Engine::DateTime ExpirationTime() const;

    /// Reads "iat" and "exp" (each optional, whole numbers); throws Engine::JsonException otherwise.
    void ReadJson(const Engine::Json& payload);
};

/// Tokens kept in the device's protected storage under "JWT_" + key.
class JsonWebToken
{
public:
    static void SaveToPlayerPrefs(const std::string& key, const std::string& token);
    /// True and the token when one is stored under key; false and an empty token otherwise.
    static bool TryGetSaved(const std::string& key, std::string& token);
    /// The stored token and its payload read as T (a class with ReadJson), without checking the signature: the
    /// payload may serve only as a hint such as the token's own expiry. False (payload default) on any failure.
    template <class T> static bool TryGetSaved(const std::string& key, std::string& token, T& payload)
    {
        payload = T{};
        try
        {
            if (!TryGetSaved(key, token))
                return false;
            T read{};
            read.ReadJson(DecodePayload(token));
            payload = std::move(read);
            return true;
        }
        catch (const std::exception& failure)
        {
            VDEBUG_LOG_WARNING(std::string("[JWT] Saved token '") + key + "' unreadable: " + failure.what());
            payload = T{};
            return false;
        }
    }

    /// The middle part of a three-part token, Base64URL-decoded and parsed. ArgumentException "Token must consist
    /// from 3 delimited by dot parts" for another shape; FormatException or JsonException for a bad payload.
    static Engine::Json DecodePayload(const std::string& token);
};

} // namespace Vesk::External::JWT
