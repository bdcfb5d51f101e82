#pragma once

#include "backend/authentication/IAuthAdapter.h"
#include "platform/object/Object.h"

namespace Vesk::GameServices::Authentication
{

/// The base of the platform adapters: a platform that supports nothing. SignOut, SignIn and LinkAccount fail
/// with NotSupportedException.
class AAuthAdapter : public Engine::Object, public IAuthAdapter
{
public:
    /// True while a platform sign-in of this adapter runs.
    bool IsCurrentlySigningIn() const { return _isCurrentlySigningIn; }

    bool HasIdentity() const override { return false; }
    Engine::Task<> Prepare() override { return Engine::Task<>::CompletedTask(); }
    void Terminate() override {}
    Engine::Task<> SignOut() override;
    Engine::Task<Common::GSResponse> SignIn(Engine::GameServices::SignInOptions options) override;
    Engine::Task<Common::GSResponse> LinkAccount(Engine::GameServices::LinkOptions options) override;

protected:
    void SetIsCurrentlySigningIn(bool value) { _isCurrentlySigningIn = value; }

private:
    bool _isCurrentlySigningIn = false;
};

/// The Apple Game Center adapter: configured, supports nothing here.
class AppleGameCenterAuthAdapter final : public AAuthAdapter
{
};

/// The web game portal's adapter: configured, supports nothing here.
class CrazyGamesAuthAdapter final : public AAuthAdapter
{
};

} // namespace Vesk::GameServices::Authentication
