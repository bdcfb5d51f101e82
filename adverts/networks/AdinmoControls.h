#pragma once

#include <string>

#include "platform/adnetworks/AdInMoSdk.h"
#include "platform/reflection/MemberLookup.h"
#include "platform/scene/MonoBehaviour.h"

namespace Engine
{
class Camera;
} // namespace Engine

namespace Vesk::Adverts::AdInMoAds
{

/// A tool on the object of an SDK placement: its click settings, the renderer's clickable flag and link and the
/// placement's camera, which the SDK keeps to itself and the controls reach by name (what the SDK lacks is skipped),
/// and turning the placement into a clickable test placement.
class AdinmoControls : public Engine::MonoBehaviour
{
public:
    /// The link a test placement opens.
    static constexpr const char* TEST_URL = "https://www.adinmo.com/";

    Engine::AdInMoRenderBorderType RenderBorderType() const;
    void SetRenderBorderType(Engine::AdInMoRenderBorderType value);
    Engine::AdInMoRenderBorderCycleMode RenderBorderCycleMode() const;
    void SetRenderBorderCycleMode(Engine::AdInMoRenderBorderCycleMode value);
    Engine::AdInMoPlacementClickResponseType PlacementClickResponseType() const;
    void SetPlacementClickResponseType(Engine::AdInMoPlacementClickResponseType value);
    Engine::AdInMoPlacementClickMechanic PlacementClickMechanic() const;
    void SetPlacementClickMechanic(Engine::AdInMoPlacementClickMechanic value);
    Engine::AdInMoClickHandler ClickHandler() const;
    void SetClickHandler(Engine::AdInMoClickHandler value);
    bool UsesMagnifier() const;
    void SetUsesMagnifier(bool value);

    /// The renderer's clickable flag (false when it cannot be reached).
    bool Clickable() const;
    void SetClickable(bool value);
    /// The renderer's link; "" without a renderer, which also ignores a new one.
    std::string LinkURL() const;
    void SetLinkURL(const std::string& value);
    /// The placement's camera; null when it cannot be asked.
    Engine::Ptr<Engine::Camera> CurrentCamera() const;

    /// A glowing, pulsing border, a quickening pulse on a tap shown in an overlay, the magnifier, clickable with the
    /// test link; an image renderer also gets the link in its configuration and creative, the placement's record is
    /// marked clickable, and the renderer sets up the creative and the placement's texture.
    void SetupAsClickable();

protected:
    void Awake() override;

private:
    Engine::FoundMember RendererMember(const Engine::FoundMember& handle) const;

    Engine::Ptr<Engine::AdInMoPlacement> _adinmoReplace;
    // The renderer the handles were found on, and the handles.
    Engine::Weak<Engine::AdInMoRenderer> _renderer;
    Engine::FoundMember _clickable;
    Engine::FoundMember _linkURL;
    Engine::FoundMember _currentCamera;
};

} // namespace Vesk::Adverts::AdInMoAds
