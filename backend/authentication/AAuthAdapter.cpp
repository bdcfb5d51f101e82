/*
 * Makes the account operations of the adapter base fail with NotSupportedException.
 */
#include "backend/authentication/AAuthAdapter.h"

#include "platform/diagnostics/Exceptions.h"

namespace Vesk::GameServices::Authentication
{

IAuthAdapter::~IAuthAdapter() = default;

Engine::Task<> AAuthAdapter::SignOut()
{
    throw Engine::NotSupportedException("Specified method is not supported.");
    // Never reached, but its presence makes the function a coroutine, so the exception goes to the
    // task's promise instead of leaving the call directly.
    co_return;
}

Engine::Task<Common::GSResponse> AAuthAdapter::SignIn(Engine::GameServices::SignInOptions options)
{
    static_cast<void>(options);
    throw Engine::NotSupportedException("Specified method is not supported.");
    co_return Common::GSResponse::GetValidResponse();
}

Engine::Task<Common::GSResponse> AAuthAdapter::LinkAccount(Engine::GameServices::LinkOptions options)
{
    static_cast<void>(options);
    throw Engine::NotSupportedException("Specified method is not supported.");
    co_return Common::GSResponse::GetValidResponse();
}

} // namespace Vesk::GameServices::Authentication
