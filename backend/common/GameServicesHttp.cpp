/*
 * Sends one HTTP request and turns its outcome into a response that holds the body text. The call
 * settles authorization first, then the URL and headers, then hands the request to the current
 * HTTP client and awaits its callback. Failed checks, failed requests and standard exceptions from
 * sending come back as invalid responses, while an unknown authorization kind throws out of the
 * awaited task.
 */
#include "backend/common/GameServicesHttp.h"

#include <stdexcept>

#include "core/utilities/UriUtils.h"
#include "data/encryption/Base64.h"
#include "platform/backend/AuthenticationService.h"
#include "platform/backend/GameServicesSdk.h"
#include "platform/net/HttpClient.h"
#include "platform/tasks/TaskCompletionSource.h"

namespace Vesk::GameServices
{

namespace
{

Engine::Net::HttpMethod GameServicesHttpVerb(GameServicesHttp::Method method)
{
    switch (method)
    {
    case GameServicesHttp::Method::Get:
        return Engine::Net::HttpMethod::Get;
    case GameServicesHttp::Method::Delete:
        return Engine::Net::HttpMethod::Delete;
    case GameServicesHttp::Method::Post:
        return Engine::Net::HttpMethod::Post;
    case GameServicesHttp::Method::Put:
        return Engine::Net::HttpMethod::Put;
    case GameServicesHttp::Method::Head:
        return Engine::Net::HttpMethod::Head;
    }
    // Reached for a value outside the cases above. SendApiCall calls this inside its try, so the
    // caller sees an invalid response, not a throw.
    throw std::out_of_range("method");
}

// Builds the header value. For the token "abc", Bearer gives "Bearer abc", and Basic encodes
// ":abc" to give "Basic OmFiYw==".
std::string GameServicesHttpAuthorization(GameServicesHttp::AuthType authType, const std::string& token)
{
    switch (authType)
    {
    case GameServicesHttp::AuthType::Bearer:
        return "Bearer " + token;
    case GameServicesHttp::AuthType::Basic:
        // No user name; the token is the password.
        return "Basic " + Vesk::Saving::Base64::Encode(":" + token);
    }
    throw std::out_of_range("authType");
}

} // namespace

// The arguments are taken by value because the coroutine may still be running after the caller's
// own strings and maps are gone.
Engine::Task<Common::GSResponseOf<std::string>> GameServicesHttp::SendApiCall(std::string url, Method method,
                                                                              ParameterMap queryParams,
                                                                              bool requireAuth, AuthType authType,
                                                                              ParameterMap headerParams)
{
    using Response = Common::GSResponseOf<std::string>;
    Engine::Net::HttpRequest request;
    // Without requireAuth neither the SDK nor the session is looked at, so such a call works
    // before sign-in.
    if (requireAuth)
    {
        if (!Engine::GameServices::GameServicesSdk::Current().IsInitialized())
            co_return Response::GetInvalidResponse("GS not initialized");
        const Engine::GameServices::IAuthenticationService& session =
            Engine::GameServices::AuthenticationService::Current();
        if (!session.IsAuthorized())
            co_return Response::GetInvalidResponse("User not authorized");
        // Outside the catch below: an unknown kind fails the call itself.
        request.headers.emplace_back("Authorization", GameServicesHttpAuthorization(authType, session.AccessToken()));
    }
    // Escaped, so outside text cannot add parameters of its own.
    request.url = queryParams.empty() ? std::move(url) : Vesk::Core::Utils::UriUtils::Encode(queryParams, url);
    for (auto& [key, value] : headerParams)
        request.headers.emplace_back(key, std::move(value));
    try
    {
        request.method = GameServicesHttpVerb(method);
        // The callback answers through its copy while the coroutine awaits the local source, so
        // both copies have to stand for the same task.
        Engine::TaskCompletionSource<Engine::Net::HttpResponse> answered;
        Engine::Net::HttpClient::Current().Send(
            std::move(request),
            [answered](Engine::Net::HttpResponse response) mutable { answered.TrySetResult(std::move(response)); });
        Engine::Net::HttpResponse response = co_await answered.Task();
        if (response.result == Engine::Net::HttpResultKind::Success)
            co_return Response::GetValidResponse(std::move(response.body));
        // Logged first, because the next line moves the text away.
        VDEBUG_LOG_ERROR(response.error);
        co_return Response::GetInvalidResponse(std::move(response.error));
    }
    catch (const std::exception& failure)
    {
        VDEBUG_LOG_ERROR(failure.what());
        // Passing the exception itself, not just its text, lets the response also pick up a
        // request failure's code.
        co_return Response::GetInvalidResponse(std::current_exception());
    }
}

} // namespace Vesk::GameServices
