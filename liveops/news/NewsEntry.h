/*
 * Holds the authored data of one news item: its texts, times, pictures, flags, components and
 * display condition. The class checks nothing itself; NewsEntryJson fills an entry through the
 * setters and writes it out through the getters. Copies of an entry share the same component,
 * sprite and condition objects, because these are held by pointer, while texts and flags are
 * copied.
 */
#pragma once

#include <string>
#include <vector>

#include "liveops/news/NewsComponents.h"
#include "liveops/news/NewsTextConfig.h"
#include "liveops/news/NewsTimeConfig.h"
#include "platform/object/Object.h"

namespace Engine
{
class Sprite;
} // namespace Engine

namespace Vesk::Conditions
{
class ICondition;
} // namespace Vesk::Conditions

namespace Vesk::NewsSystem
{

/// An authored news item; the news manager makes a news instance of it at load.
class NewsEntry
{
public:
    using ComponentPtr = Engine::Ptr<ANewsComponent>;

    const std::string& ID() const { return _ID; }
    // Returns a copy, as TimeConfig does: a change to the result reaches the entry only through
    // the matching setter.
    NewsTextConfig TextConfig() const { return _TextConfig; }
    NewsTimeConfig TimeConfig() const { return _TimeConfig; }
    bool IsDirectAction() const { return _IsDirectAction; }
    bool IsPopup() const { return _IsPopup; }
    const std::string& ControlText() const { return _ControlText; }
    const std::string& ControlExpression() const { return _ControlExpression; }
    // Elements may be null, since SetComponents filters nothing; test each one before use, as
    // ToJson does.
    const std::vector<ComponentPtr>& Components() const { return _Components; }
    const std::string& MainGraphicUrl() const { return _MainGraphicUrl; }
    const Engine::Ptr<Engine::Sprite>& MainGraphicSprite() const { return _MainGraphicSprite; }
    const std::string& VideoUrl() const { return _VideoUrl; }
    bool IsFrontrunner() const { return _IsFrontrunner; }
    float Priority() const { return _Priority; }
    bool OnlyForDevs() const { return _OnlyForDevs; }
    // Null means that there is no condition, which NewsInstance::ShouldBeDisplayed treats as
    // fulfilled.
    const Engine::Ptr<Conditions::ICondition>& DisplayCondition() const { return _displayCondition; }

    // The three migration setters write into the stored _TextConfig. A later SetTextConfig
    // replaces the whole config and their texts with it.
    void SetTitlePlainMigration(std::string text) { _TextConfig.SetTitlePlain(std::move(text)); }
    void SetDescPlainMigration(std::string text) { _TextConfig.SetDescPlain(std::move(text)); }
    void SetShortTextPlainMigration(std::string text) { _TextConfig.SetShortDescPlain(std::move(text)); }

    // Authoring in code (content and tests).
    void SetID(std::string id) { _ID = std::move(id); }
    void SetTextConfig(NewsTextConfig config) { _TextConfig = std::move(config); }
    void SetTimeConfig(NewsTimeConfig config) { _TimeConfig = std::move(config); }
    void SetIsDirectAction(bool value) { _IsDirectAction = value; }
    void SetIsPopup(bool value) { _IsPopup = value; }
    void SetControlText(std::string text) { _ControlText = std::move(text); }
    void SetControlExpression(std::string expression) { _ControlExpression = std::move(expression); }
    // Replaces the whole list. Its order matters where two components share a type, because
    // NewsInstance::TryGetComponentOfType returns the first match.
    void SetComponents(std::vector<ComponentPtr> components) { _Components = std::move(components); }
    void SetMainGraphicUrl(std::string url) { _MainGraphicUrl = std::move(url); }
    void SetMainGraphicSprite(Engine::Ptr<Engine::Sprite> sprite) { _MainGraphicSprite = std::move(sprite); }
    void SetVideoUrl(std::string url) { _VideoUrl = std::move(url); }
    void SetIsFrontrunner(bool value) { _IsFrontrunner = value; }
    void SetPriority(float priority) { _Priority = priority; }
    void SetOnlyForDevs(bool value) { _OnlyForDevs = value; }
    void SetDisplayCondition(Engine::Ptr<Conditions::ICondition> condition)
    {
        _displayCondition = std::move(condition);
    }

private:
    // Empty until set in code, while TryFromJson refuses an entry with an empty one. The ID also
    // ends up in the name of the countdown timer, so it should be unique among entries.
    std::string _ID;
    NewsTextConfig _TextConfig;
    NewsTimeConfig _TimeConfig;
    bool _IsDirectAction = false;
    bool _IsPopup = false;
    std::string _ControlText;
    std::string _ControlExpression;
    std::vector<ComponentPtr> _Components;
    std::string _MainGraphicUrl;
    // Lost when an entry goes through ToJson and TryFromJson, after which it is null.
    Engine::Ptr<Engine::Sprite> _MainGraphicSprite;
    std::string _VideoUrl;
    bool _IsFrontrunner = false;
    float _Priority = 0.0f;
    bool _OnlyForDevs = false;
    Engine::Ptr<Conditions::ICondition> _displayCondition;
};

} // namespace Vesk::NewsSystem
