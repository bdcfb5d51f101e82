#include "liveops/news/NewsActionComponents.h"

#include <exception>

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "integrations/api/WebAssetManager.h"
#include "liveops/news/NewsInstance.h"
#include "liveops/news/NewsJsonFields.h"
#include "liveops/news/NewsManager.h"
#include "platform/json/Json.h"
#include "presentation/localization/LocalizedString.h"
#include "progression/controlexpressions/ControlExpressionsManager.h"

namespace Vesk::NewsSystem
{

namespace
{

using Core::GlobalManager::AGame;

Engine::Ptr<ControlExpressions::AControlExpressionAction> NewsFindExpressionAction(const std::string& command)
{
    const auto expressions = AGame::Service<ControlExpressions::ControlExpressionsManager>();
    Engine::Ptr<ControlExpressions::AControlExpressionAction> action;
    if (expressions == nullptr || !expressions->TryGetExpressionAction(command, action))
        return nullptr;
    return action;
}

} // namespace

ControlExpressionNewsComponent::ControlExpressionNewsComponent(std::string controlExpression,
                                                               std::string buttonTextPlain,
                                                               Engine::Ptr<Localization::LocalizedString> buttonText)
    : _ButtonTextPlain(std::move(buttonTextPlain)), _ButtonText(std::move(buttonText)),
      _ControlExpression(std::move(controlExpression))
{
}

std::string ControlExpressionNewsComponent::GetControlExpressionButtonText() const
{
    if (_ButtonText == nullptr || _ButtonText->IsEmpty())
        return _ButtonTextPlain;
    try
    {
        return _ButtonText->GetLocalizedString();
    }
    catch (const std::exception& error)
    {
        VDEBUG_LOG_ERROR(std::string("[ControlExpressionNewsComponent] The button text cannot be resolved: ") +
                         error.what());
        return _ButtonTextPlain;
    }
}

bool ControlExpressionNewsComponent::InvokeControlExpression(NewsInstance& news)
{
    const auto manager = AGame::Service<NewsManager>();
    if (manager == nullptr || AGame::Service<ControlExpressions::ControlExpressionsManager>() == nullptr)
        return false;
    const auto action = NewsFindExpressionAction(_ControlExpression);
    if (action == nullptr)
    {
        VDEBUG_LOG_ERROR("Invalid control expression");
        return false;
    }
    if (!action->InvokeAction())
        return false;
    manager->RecordNewsActionCompleted(news.ID());
    return true;
}

bool ControlExpressionNewsComponent::ShouldCloseWindowOnInvoke() const
{
    const auto action = NewsFindExpressionAction(_ControlExpression);
    return action != nullptr && action->ShouldCloseWindowOnInvoke();
}

bool ControlExpressionNewsComponent::InvokeAction(NewsInstance& owner)
{
    const bool invoked = InvokeControlExpression(owner);
    if (invoked)
        _onActionInvoked.Dispatch();
    return invoked;
}

void ControlExpressionNewsComponent::ReadJson(const Engine::Json& json)
{
    NewsJsonFields::Read(json, "title", _ButtonTextPlain, "ControlExpressionNewsComponent");
    NewsJsonFields::Read(json, "titleLoc", _ButtonText, "ControlExpressionNewsComponent");
    NewsJsonFields::Read(json, "ControlExpression", _ControlExpression, "ControlExpressionNewsComponent");
}

void ControlExpressionNewsComponent::WriteJson(Engine::Json& json) const
{
    NewsJsonFields::WriteText(json, "title", _ButtonTextPlain);
    NewsJsonFields::WriteLocalized(json, "titleLoc", _ButtonText);
    json["ControlExpression"] = _ControlExpression;
}

bool ARewardNewsComponent::InvokeAction(NewsInstance& owner)
{
    // The claim button and direct presses call this on every press: a claimed reward is never granted twice.
    if (IsAlreadyClaimed(owner))
        return false;
    const bool claimed = ClaimReward(owner);
    if (claimed)
        _onActionInvoked.Dispatch();
    return claimed;
}

NewsImageOnlyWindowComponent::NewsImageOnlyWindowComponent(std::string imageURL) : _ImageURL(std::move(imageURL)) {}

NewsImageOnlyWindowComponent::~NewsImageOnlyWindowComponent()
{
    if (_mainImage != nullptr)
        _mainImage->Dispose();
}

void NewsImageOnlyWindowComponent::Initialize()
{
    if (_mainImage != nullptr)
    {
        _mainImage->Dispose();
        _mainImage = nullptr;
    }
    if (_ImageURL.empty())
        return;
    if (!NewsManager::IsWebAddress(_ImageURL))
    {
        VDEBUG_LOG_WARNING("[NewsImageOnlyWindowComponent] The picture address is not a web address; it is ignored: " +
                           _ImageURL);
        return;
    }
    const auto web = AGame::Service<WebAssets::WebAssetManager>();
    if (web == nullptr)
    {
        VDEBUG_LOG_WARNING("[NewsImageOnlyWindowComponent] No web asset manager: the picture is not shown.");
        return;
    }
    _mainImage = web->CreateWebSpriteAssetController(_ImageURL);
}

void NewsImageOnlyWindowComponent::ReadJson(const Engine::Json& json)
{
    NewsJsonFields::Read(json, "img", _ImageURL, "NewsImageOnlyWindowComponent");
}

void NewsImageOnlyWindowComponent::WriteJson(Engine::Json& json) const { json["img"] = _ImageURL; }

} // namespace Vesk::NewsSystem
