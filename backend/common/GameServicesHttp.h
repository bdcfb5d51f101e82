#pragma once

#include <exception>
#include <map>
#include <string>
#include <type_traits>
#include <utility>

#include "backend/common/GSResponse.h"
#include "core/logging/Debug.h"
#include "data/saving/JsonDataStorageUtils.h"
#include "platform/tasks/Task.h"

namespace Vesk::GameServices
{

/// Direct REST calls to the backend, for what its client does not cover, with the signed-in player's access token.
class GameServicesHttp
{
public:
    enum class Method
    {
        Get = 0,
        Delete = 1,
        Post = 2,
        Put = 3,
        Head = 4,
    };
    enum class AuthType
    {
        Bearer = 0,
        Basic = 1,
    };
    using ParameterMap = std::map<std::string, std::string>;

    /// Sends the call and reads the answer's body as a T (the text itself for a string). Every failure is an invalid
    /// response: "GS not initialized" or "User not authorized" before anything is sent when the call needs the
    /// player's token, the error text of a failed request, "Couldn't deserialize response body". Only an `authType`
    /// outside the enum fails the task itself (std::out_of_range). Query keys and values are escaped.
    template <class T>
    static Engine::Task<Common::GSResponseOf<T>>
    MakeApiCall(std::string url, Method method, ParameterMap queryParams = {}, bool requireAuth = false,
                AuthType authType = AuthType::Bearer, ParameterMap headerParams = {})
    {
        Common::GSResponseOf<std::string> answer = co_await SendApiCall(std::move(url), method, std::move(queryParams),
                                                                        requireAuth, authType, std::move(headerParams));
        if constexpr (std::is_same_v<T, std::string>)
        {
            co_return answer;
        }
        else
        {
            if (!answer.Sucessfull())
            {
                if (answer.Exception())
                    co_return Common::GSResponseOf<T>::GetInvalidResponse(answer.Exception());
                co_return Common::GSResponseOf<T>::GetInvalidResponse(answer.FailureReason().value_or(""));
            }
            T value{};
            bool read = false;
            try
            {
                read = Vesk::Saving::JsonDataStorageUtils::TryDeserialize(answer.Value(), value);
            }
            catch (const std::exception& failure)
            {
                VDEBUG_LOG_ERROR(std::string("[GameServicesHttp] ") + DeserializeFailure + ": " + failure.what());
            }
            if (!read)
                co_return Common::GSResponseOf<T>::GetInvalidResponse(DeserializeFailure);
            co_return Common::GSResponseOf<T>::GetValidResponse(std::move(value));
        }
    }

    /// The reason of an answer that could not be read as the asked type.
    static constexpr const char* DeserializeFailure = "Couldn't deserialize response body";

private:
    // The call itself: the response body as the value when the request succeeded.
    static Engine::Task<Common::GSResponseOf<std::string>> SendApiCall(std::string url, Method method,
                                                                       ParameterMap queryParams, bool requireAuth,
                                                                       AuthType authType, ParameterMap headerParams);
};

} // namespace Vesk::GameServices
