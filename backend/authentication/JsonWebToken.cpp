#include "backend/authentication/JsonWebToken.h"

#include <vector>

#include "data/encryption/Base64.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/storage/CredentialStore.h"
#include "platform/time/TimeSpan.h"

namespace Vesk::External::JWT
{

namespace
{

constexpr const char* JWT_KEY_PREFIX = "JWT_";

int64_t ReadClaim(const Engine::Json& payload, const char* name, int64_t fallback)
{
    if (!payload.contains(name))
        return fallback;
    const Engine::Json& claim = payload[name];
    if (!claim.is_number_integer())
        throw Engine::JsonException(std::string("Claim '") + name + "' is no whole number");
    return claim.get<int64_t>();
}

// Claims outside the calendar stop at its ends: a token's own claims are outside input.
Engine::DateTime FromUnixSeconds(int64_t seconds)
{
    constexpr int64_t perSecond = Engine::TimeSpans::TICKS_PER_SECOND;
    constexpr int64_t latest = (Engine::DateTime::MAX_TICKS - Engine::DateTime::UNIX_EPOCH_TICKS) / perSecond;
    constexpr int64_t earliest = -Engine::DateTime::UNIX_EPOCH_TICKS / perSecond;
    if (seconds >= latest)
        return Engine::DateTime(Engine::DateTime::MAX_TICKS, Engine::DateTimeKind::Utc);
    if (seconds <= earliest)
        return Engine::DateTime(0, Engine::DateTimeKind::Utc);
    return Engine::DateTime(Engine::DateTime::UNIX_EPOCH_TICKS + seconds * perSecond, Engine::DateTimeKind::Utc);
}

} // namespace

Engine::DateTime BaseJsonWebTokenPayload::IssuedAt() const { return FromUnixSeconds(_issuedAt); }

Engine::DateTime BaseJsonWebTokenPayload::ExpirationTime() const { return FromUnixSeconds(_expirationTime); }

void BaseJsonWebTokenPayload::ReadJson(const Engine::Json& payload)
{
    if (!payload.is_object())
        throw Engine::JsonException("The token's payload is no object");
    _issuedAt = ReadClaim(payload, "iat", 0);
    _expirationTime = ReadClaim(payload, "exp", 0);
}

void JsonWebToken::SaveToPlayerPrefs(const std::string& key, const std::string& token)
{
    Engine::CredentialStore::Global()->Set(JWT_KEY_PREFIX + key, token);
}

bool JsonWebToken::TryGetSaved(const std::string& key, std::string& token)
{
    return Engine::CredentialStore::Global()->TryGet(JWT_KEY_PREFIX + key, token);
}

Engine::Json JsonWebToken::DecodePayload(const std::string& token)
{
    std::vector<std::string> parts;
    size_t start = 0;
    while (true)
    {
        const size_t dot = token.find('.', start);
        parts.push_back(token.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos)
            break;
        start = dot + 1;
    }
    if (parts.size() != 3)
        throw Engine::ArgumentException("Token must consist from 3 delimited by dot parts");
    std::string base64 = parts[1];
    for (char& character : base64)
    {
        if (character == '-')
            character = '+';
        else if (character == '_')
            character = '/';
    }
    while (base64.size() % 4 != 0)
        base64 += '=';
    std::string bytes;
    std::string error;
    if (!Vesk::Saving::Base64::TryDecode(base64, bytes, error))
        throw Engine::FormatException("The token's payload is not Base64URL: " + error);
    return Engine::ParseJson(bytes, "token payload");
}

} // namespace Vesk::External::JWT
