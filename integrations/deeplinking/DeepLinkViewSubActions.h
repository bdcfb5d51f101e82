#pragma once

#include <vector>

#include "integrations/deeplinking/IDeepLinkAction.h"
#include "platform/object/Any.h"

namespace Vesk::View
{
class ScreenDefinition;
class WindowDefinition;
} // namespace Vesk::View

namespace Vesk::DeepLinking::View
{

/// A step that changes the screen and ends at the next screen-changed report; a change the screen manager refuses
/// ends it with an error.
class AScreenDeepLinkSubAction : public ADeepLinkSubAction
{
public:
    Engine::Task<> Execute(DeepLinkData data) override;
    virtual Engine::Ptr<Vesk::View::ScreenDefinition> GetScreen(const DeepLinkData& data) = 0;
    /// Adds the screen's parameters taken from the link; none here.
    virtual void PopulateParams(const DeepLinkData& data, std::vector<Engine::Any>& parameters);
};

/// The authored screen ("_Screen").
class ScreenDeepLinkSubAction final : public AScreenDeepLinkSubAction
{
public:
    void SetScreen(Engine::Ptr<Vesk::View::ScreenDefinition> screen) { m_Screen = std::move(screen); }
    Engine::Ptr<Vesk::View::ScreenDefinition> GetScreen(const DeepLinkData&) override { return m_Screen; }
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    Engine::Ptr<Vesk::View::ScreenDefinition> m_Screen;
};

/// A step that opens a window on the window root and ends once it has opened; no window opened is an error.
class AWindowDeepLinkSubAction : public ADeepLinkSubAction
{
public:
    Engine::Task<> Execute(DeepLinkData data) override;
    virtual Engine::Ptr<Vesk::View::WindowDefinition> GetWindow(const DeepLinkData& data) = 0;
    /// The window's context taken from the link; none here.
    virtual Engine::Any ResolveWindowContext(const DeepLinkData& data);
};

/// The authored window ("_Window").
class WindowDeepLinkSubAction final : public AWindowDeepLinkSubAction
{
public:
    void SetWindow(Engine::Ptr<Vesk::View::WindowDefinition> window) { m_Window = std::move(window); }
    Engine::Ptr<Vesk::View::WindowDefinition> GetWindow(const DeepLinkData&) override { return m_Window; }
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    Engine::Ptr<Vesk::View::WindowDefinition> m_Window;
};

} // namespace Vesk::DeepLinking::View
