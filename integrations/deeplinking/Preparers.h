#pragma once

#include "integrations/deeplinking/AppStatePrepareSetup.h"

namespace Vesk::DeepLinking::Preparers
{

/// Waits until the game is loaded; with "_RequireLoading", accepts only links that came while it was loading.
class AppLoadedPreparer final : public AAppStatePreparer
{
public:
    bool RequireLoading() const { return m_RequireLoading; }
    void SetRequireLoading(bool value) { m_RequireLoading = value; }
    Engine::Task<bool> TryPrepareState() override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    bool m_RequireLoading = false;
};

/// Closes every open window; at once, or with the animations and, when asked, until every one has closed. A
/// window still opening is closed too.
class CloseAllWindowsPreparer final : public AAppStatePreparer
{
public:
    void SetImmediately(bool value) { m_Immediately = value; }
    void SetWaitForCloseAnimation(bool value) { m_WaitForCloseAnimation = value; }
    Engine::Task<bool> TryPrepareState() override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    bool m_Immediately = false;
    bool m_WaitForCloseAnimation = false;
};

} // namespace Vesk::DeepLinking::Preparers
