#pragma once

#include "core/services/AService.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/math/Vector2.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"

namespace Vesk::Loader
{

/// A service that slides and fades the loading panel in and out, so that other services can hide it while
/// they show something of their own during start-up. Registered under its own class.
class LoaderDisplayHider final : public Vesk::Core::AService<LoaderDisplayHider>, public Engine::IAssetFieldReader
{
public:
    /// The panel that moves (authored as "_Root").
    Engine::Ptr<Engine::RectTransform> Root() const { return m_Root.lock(); }
    /// Sets the panel that moves.
    void SetRoot(const Engine::Ptr<Engine::RectTransform>& root) { m_Root = root; }
    /// The panel's transparency (authored as "_RootCanvasGroup").
    Engine::Ptr<Engine::CanvasGroup> RootCanvasGroup() const { return m_RootCanvasGroup.lock(); }
    /// Sets the panel's transparency group.
    void SetRootCanvasGroup(const Engine::Ptr<Engine::CanvasGroup>& group) { m_RootCanvasGroup = group; }
    /// Anchored position when shown (authored as "_ActivePosition").
    Engine::Vector2 ActivePosition() const { return m_ActivePosition; }
    /// Sets the anchored position when shown.
    void SetActivePosition(Engine::Vector2 position) { m_ActivePosition = position; }
    /// Anchored position when hidden (authored as "_DisabledPosition").
    Engine::Vector2 DisabledPosition() const { return m_DisabledPosition; }
    /// Sets the anchored position when hidden.
    void SetDisabledPosition(Engine::Vector2 position) { m_DisabledPosition = position; }
    /// Seconds of the show animation (authored as "_ShowDuration"; default 1).
    float ShowDuration() const { return m_ShowDuration; }
    /// Sets the seconds of the show animation.
    void SetShowDuration(float seconds) { m_ShowDuration = seconds; }
    /// Seconds of the hide animation (authored as "_HideDuration"; default 1).
    float HideDuration() const { return m_HideDuration; }
    /// Sets the seconds of the hide animation.
    void SetHideDuration(float seconds) { m_HideDuration = seconds; }
    /// Ease of the show animation (authored as "_ShowEase"; default: the library's default ease).
    Engine::Ease ShowEase() const { return m_ShowEase; }
    /// Sets the ease of the show animation.
    void SetShowEase(Engine::Ease ease) { m_ShowEase = ease; }
    /// Ease of the hide animation (authored as "_HideEase"; default: the library's default ease).
    Engine::Ease HideEase() const { return m_HideEase; }
    /// Sets the ease of the hide animation.
    void SetHideEase(Engine::Ease ease) { m_HideEase = ease; }

    /// The last requested visibility.
    bool Visible() const { return _visible; }
    /// The running visibility animation, or none.
    const Engine::Ptr<Engine::Tween>& PanelVisibilityTween() const { return _panelVisibilityTween; }

    /// Shows (true) or hides (false) the panel, at once or animated; a repeated request that is not immediate
    /// changes nothing.
    void SetVisible(bool state, bool immediate);

    /// Reads the positions, durations and eases.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// Shows the panel at once.
    void Start() override;
    /// Kills the running animation, then unregisters.
    void OnDestroy() override;

private:
    void KillTween();

    Engine::Weak<Engine::RectTransform> m_Root;
    Engine::Weak<Engine::CanvasGroup> m_RootCanvasGroup;
    Engine::Vector2 m_ActivePosition;
    float m_ShowDuration = 1.0f;
    Engine::Ease m_ShowEase = Engine::Ease::Unset;
    Engine::Vector2 m_DisabledPosition;
    float m_HideDuration = 1.0f;
    Engine::Ease m_HideEase = Engine::Ease::Unset;
    bool _visible = true;
    Engine::Ptr<Engine::Tween> _panelVisibilityTween;
};

} // namespace Vesk::Loader
