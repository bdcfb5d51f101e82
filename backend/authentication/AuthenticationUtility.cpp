#include "backend/authentication/AuthenticationUtility.h"

#include <utility>

#include "backend/authentication/JsonWebToken.h"
#include "core/logging/Debug.h"
#include "data/encryption/Base64.h"
#include "platform/json/Json.h"
#include "platform/net/HttpClient.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "progression/timers/TimerUtils.h"

namespace Vesk::GameServices::Authentication
{

namespace
{

AuthenticationUtility::Endpoints& ServiceAccountEndpoints()
{
    static AuthenticationUtility::Endpoints endpoints;
    return endpoints;
}

Engine::Task<Engine::Net::HttpResponse>
ServiceAccountPost(std::string url, std::vector<std::pair<std::string, std::string>> headers, std::string body)
{
    Engine::Net::HttpRequest request;
    request.method = Engine::Net::HttpMethod::Post;
    request.url = std::move(url);
    request.headers = std::move(headers);
    request.body = std::move(body);
    Engine::TaskCompletionSource<Engine::Net::HttpResponse> answered;
    Engine::Net::HttpClient::Current().Send(std::move(request), [answered](Engine::Net::HttpResponse response) mutable {
        answered.TrySetResult(std::move(response));
    });
    co_return co_await answered.Task();
}

std::vector<std::pair<std::string, std::string>> ServiceAccountHeaders(std::string authorization)
{
    return {{"Authorization", std::move(authorization)},
            {"Content-Type", "application/json"},
            {"Accept", "application/json"}};
}

std::string JsonString(const Engine::Json& object, const char* key)
{
    return object.contains(key) && object[key].is_string() ? object[key].get<std::string>() : std::string();
}

} // namespace

void AuthenticationUtility::SetEndpoints(Endpoints endpoints) { ServiceAccountEndpoints() = std::move(endpoints); }

const AuthenticationUtility::Endpoints& AuthenticationUtility::CurrentEndpoints() { return ServiceAccountEndpoints(); }

Engine::Task<std::optional<AuthenticationTokens>>
AuthenticationUtility::SignInWithCustomID(ServiceAccountData serviceAccount, std::string customID, bool signInOnly,
                                          std::string linkAccountAccessToken)
{
    const std::string key = "SerAcc_" + serviceAccount.KeyID();
    std::string token;
    Vesk::External::JWT::BaseJsonWebTokenPayload payload;
    const bool stored = Vesk::External::JWT::JsonWebToken::TryGetSaved(key, token, payload) &&
                        Vesk::Timer::TimerUtils::UtcNow() <= payload.ExpirationTime();
    if (!stored)
    {
        Engine::Task<std::optional<std::string>> exchange = AuthenticateServiceAccount(serviceAccount);
        std::optional<std::string> exchanged = co_await exchange;
        if (!exchanged)
            co_return std::nullopt;
        token = std::move(*exchanged);
        Vesk::External::JWT::JsonWebToken::SaveToPlayerPrefs(key, token);
    }
    Engine::Task<std::optional<AuthenticationTokens>> signIn =
        SignInWithCustomID(std::move(token), std::move(customID), signInOnly, std::move(linkAccountAccessToken));
    co_return co_await signIn;
}

Engine::Task<std::optional<std::string>>
AuthenticationUtility::AuthenticateServiceAccount(ServiceAccountData serviceAccount)
{
    const Endpoints& endpoints = CurrentEndpoints();
    const std::string credentials =
        Vesk::Saving::Base64::Encode(serviceAccount.KeyID() + ":" + serviceAccount.SecretKey());
    // Named, not built inside the co_await: GCC 12 mishandles braced temporaries there.
    std::vector<std::pair<std::string, std::string>> headers = ServiceAccountHeaders("Basic " + credentials);
    Engine::Task<Engine::Net::HttpResponse> sent =
        ServiceAccountPost(endpoints.TokenExchangeHost + "/auth/v1/token-exchange?projectId=" + endpoints.ProjectId,
                           std::move(headers), std::string());
    Engine::Net::HttpResponse response = co_await sent;
    if (response.result != Engine::Net::HttpResultKind::Success)
    {
        VDEBUG_LOG_ERROR("[GS] Token exchange failed: " + response.error);
        co_return std::nullopt;
    }
    const Engine::Json body = Engine::ParseJson(response.body, "token exchange answer");
    if (body.is_object() && body.contains("accessToken") && body["accessToken"].is_string())
        co_return body["accessToken"].get<std::string>();
    VDEBUG_LOG_ERROR("[GS] Could not parse accessToken");
    co_return std::nullopt;
}

Engine::Task<std::optional<AuthenticationTokens>>
AuthenticationUtility::SignInWithCustomID(std::string serviceAccountAccessToken, std::string externalId,
                                          bool signInOnly, std::string linkAccountAccessToken)
{
    const Endpoints& endpoints = CurrentEndpoints();
    Engine::Json body = Engine::Json::object();
    body["externalId"] = externalId;
    body["signInOnly"] = signInOnly;
    body["accessToken"] = linkAccountAccessToken;
    std::vector<std::pair<std::string, std::string>> headers =
        ServiceAccountHeaders("Bearer " + serviceAccountAccessToken);
    Engine::Task<Engine::Net::HttpResponse> sent = ServiceAccountPost(
        endpoints.PlayerAuthenticationHost + "/v1/projects/" + endpoints.ProjectId + "/authentication/server/custom-id",
        std::move(headers), Engine::ToJsonText(body));
    Engine::Net::HttpResponse response = co_await sent;
    Engine::Json answer;
    std::string error = response.error;
    if (response.result == Engine::Net::HttpResultKind::Success &&
        Engine::TryParseJson(response.body, answer, error, "custom-id sign-in answer") && answer.is_object())
    {
        AuthenticationTokens tokens;
        tokens.userId = JsonString(answer, "userId");
        tokens.idToken = JsonString(answer, "idToken");
        tokens.sessionToken = JsonString(answer, "sessionToken");
        co_return tokens;
    }
    if (error.empty())
        error = "the answer is no JSON object";
    VDEBUG_LOG_ERROR("[GS] Custom ID authentication failed: " + error);
    co_return std::nullopt;
}

} // namespace Vesk::GameServices::Authentication
