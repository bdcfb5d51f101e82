#pragma once

#include <memory>
#include <string>

#include "liveops/news/NewsComponents.h"
#include "platform/object/Object.h"
#include "platform/signals/Signal.h"

namespace Vesk::Localization
{
class LocalizedString;
} // namespace Vesk::Localization

namespace Vesk::Rewards::Interface
{
class IRewardInstance;
} // namespace Vesk::Rewards::Interface

namespace Vesk::WebAssets
{
class WebSpriteAssetController;
} // namespace Vesk::WebAssets

namespace Vesk::NewsSystem
{

/// A button that runs a command (a control expression) and records the item's action as completed when it ran.
class ControlExpressionNewsComponent : public ANewsComponent, public INewsComponentWithDirectAction
{
public:
    ControlExpressionNewsComponent() = default;
    ControlExpressionNewsComponent(std::string controlExpression, std::string buttonTextPlain,
                                   Engine::Ptr<Localization::LocalizedString> buttonText);

    const std::string& ControlExpression() const { return _ControlExpression; }
    /// The localized button text when set; the plain one otherwise or when it cannot be resolved.
    std::string GetControlExpressionButtonText() const;
    /// Runs the command for `news`; true when its action ran successfully.
    bool InvokeControlExpression(NewsInstance& news);
    /// Whether the command's action closes the window it is offered in.
    bool ShouldCloseWindowOnInvoke() const;

    Engine::Signal<>& OnActionInvoked() override { return _onActionInvoked; }
    bool InvokeAction(NewsInstance& owner) override;

    /// "title" and "titleLoc" (each left out without a value) and "ControlExpression".
    void ReadJson(const Engine::Json& json) override;
    void WriteJson(Engine::Json& json) const override;

private:
    std::string _ButtonTextPlain;
    Engine::Ptr<Localization::LocalizedString> _ButtonText;
    std::string _ControlExpression;
    Engine::Signal<> _onActionInvoked;
};

/// A reward to claim; what it is and how a claim is kept belong to the game.
class ARewardNewsComponent : public ANewsComponent, public INewsComponentWithDirectAction
{
public:
    Engine::Signal<>& OnActionInvoked() override { return _onActionInvoked; }
    /// Claims the reward unless it is already claimed; true when this call claimed it.
    bool InvokeAction(NewsInstance& owner) override;
    virtual Engine::Ptr<Rewards::Interface::IRewardInstance> Reward() const = 0;
    virtual bool IsAlreadyClaimed(NewsInstance& owner) = 0;
    virtual bool ClaimReward(NewsInstance& owner) = 0;

private:
    Engine::Signal<> _onActionInvoked;
};

/// Opens the item in the picture-only window, with a picture of its own from a web address.
class NewsImageOnlyWindowComponent : public ANewsComponent
{
public:
    NewsImageOnlyWindowComponent() = default;
    explicit NewsImageOnlyWindowComponent(std::string imageURL);
    ~NewsImageOnlyWindowComponent() override;

    const std::string& ImageURL() const { return _ImageURL; }
    /// The picture source made by Initialize, or null.
    const std::shared_ptr<WebAssets::WebSpriteAssetController>& MainImage() const { return _mainImage; }
    /// Replaces (disposing) the picture source with a new one for the address, not loading yet.
    void Initialize() override;
    /// "img".
    void ReadJson(const Engine::Json& json) override;
    void WriteJson(Engine::Json& json) const override;

private:
    std::string _ImageURL;
    std::shared_ptr<WebAssets::WebSpriteAssetController> _mainImage;
};

} // namespace Vesk::NewsSystem
