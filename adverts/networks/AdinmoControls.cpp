/*
 * Gives access to the click settings of the SDK placement on the same object, including members
 * the SDK does not expose. Waking finds the placement and looks the hidden members up by name; the
 * getters and setters then work through those stored handles or directly on the placement's
 * fields. Handles of the renderer are used only while the placement still has the renderer they
 * came from. The test setup builds on the same setters and then has the image renderer rebuild its
 * creative and texture.
 */
#include "adverts/networks/AdinmoControls.h"

#include <any>

#include "core/logging/Debug.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"

namespace Vesk::Adverts::AdInMoAds
{

namespace
{
// The SDK's own names of what it does not make public.
constexpr const char* RENDERER_CLICKABLE = "_isClickable";
constexpr const char* RENDERER_LINK = "_clickURL";
constexpr const char* PLACEMENT_CAMERA = "GetCurrentCamera";
constexpr const char* RENDERER_SETUP_CREATIVE = "SetupCreative";
constexpr const char* RENDERER_SETUP_TEXTURE = "SetupTexture";

// A name the SDK lacks gives an empty result and a warning instead of an error, so callers have to
// test what they get before using it.
Engine::FoundMember FindSdkMember(Engine::Object& owner, const char* name)
{
    Engine::FoundMember found = Engine::FindInstanceMember(Engine::TypeRegistry::Global(), owner, name);
    if (!found)
        VDEBUG_LOG_WARNING(std::string("[AdinmoControls] The SDK's ") + Engine::TypeName(typeid(owner)) +
                           " has no member '" + name + "'; it is skipped");
    return found;
}

// The stored type must equal V exactly, because std::any_cast throws on a mismatch. A link kept as
// anything but std::string therefore reads as the fallback "".
template <class V> V ReadMember(const Engine::FoundMember& member, V fallback)
{
    if (!member || !member.Member->Get || member.Member->ValueType != typeid(V))
        return fallback;
    return std::any_cast<V>(member.Member->Get(member.Target));
}

// V comes from the argument, so a bool reaches only a bool member. A missing setter or another
// type drops the write without a message.
template <class V> void WriteMember(const Engine::FoundMember& member, V value)
{
    if (member && member.Member->Set && member.Member->ValueType == typeid(V))
        member.Member->Set(member.Target, std::any(std::move(value)));
}
} // namespace

void AdinmoControls::Awake()
{
    Engine::MonoBehaviour::Awake();
    _adinmoReplace = gameObject()->GetComponent<Engine::AdInMoPlacement>();
    if (!_adinmoReplace)
    {
        VDEBUG_LOG_WARNING("[AdinmoControls] No placement on " + gameObject()->Name());
        return;
    }
    // This handle points into the placement, not the renderer, so it is found even when there is
    // no renderer yet and needs no RendererMember check.
    _currentCamera = FindSdkMember(*_adinmoReplace, PLACEMENT_CAMERA);
    if (const auto& renderer = _adinmoReplace->renderer())
    {
        _renderer = renderer;
        _clickable = FindSdkMember(*renderer, RENDERER_CLICKABLE);
        _linkURL = FindSdkMember(*renderer, RENDERER_LINK);
    }
}

Engine::FoundMember AdinmoControls::RendererMember(const Engine::FoundMember& handle) const
{
    // The handles point into the renderer they were found on; a replaced or dropped renderer has none.
    const auto renderer = _renderer.lock();
    // If renderer A was present on waking and the placement now has B, the handle is withheld:
    // Clickable() gives false and SetClickable() does nothing, rather than touching A.
    if (!renderer || !_adinmoReplace || _adinmoReplace->renderer() != renderer)
        return {};
    return handle;
}

// Generates a getter and setter pair per setting. Without a placement the getter returns the
// type's zero value and the setter does nothing, so both may be called before Awake.
#define VESK_ADINMO_CONTROLS_SETTING(Name, field, Type)                                                                \
    Type AdinmoControls::Name() const { return _adinmoReplace ? _adinmoReplace->field : Type{}; }                      \
    void AdinmoControls::Set##Name(Type value)                                                                         \
    {                                                                                                                  \
        if (_adinmoReplace)                                                                                            \
            _adinmoReplace->field = value;                                                                             \
    }

VESK_ADINMO_CONTROLS_SETTING(RenderBorderType, renderBorderType, Engine::AdInMoRenderBorderType)
VESK_ADINMO_CONTROLS_SETTING(RenderBorderCycleMode, renderBorderCycleMode, Engine::AdInMoRenderBorderCycleMode)
VESK_ADINMO_CONTROLS_SETTING(PlacementClickResponseType, placementClickResponseType,
                             Engine::AdInMoPlacementClickResponseType)
VESK_ADINMO_CONTROLS_SETTING(PlacementClickMechanic, placementClickMechanic, Engine::AdInMoPlacementClickMechanic)
VESK_ADINMO_CONTROLS_SETTING(ClickHandler, clickHandler, Engine::AdInMoClickHandler)
VESK_ADINMO_CONTROLS_SETTING(UsesMagnifier, usesMagnifier, bool)

#undef VESK_ADINMO_CONTROLS_SETTING

bool AdinmoControls::Clickable() const { return ReadMember(RendererMember(_clickable), false); }

void AdinmoControls::SetClickable(bool value) { WriteMember(RendererMember(_clickable), value); }

std::string AdinmoControls::LinkURL() const { return ReadMember(RendererMember(_linkURL), std::string()); }

void AdinmoControls::SetLinkURL(const std::string& value) { WriteMember(RendererMember(_linkURL), value); }

Engine::Ptr<Engine::Camera> AdinmoControls::CurrentCamera() const
{
    // Without a placement an empty member is bound, and the query is tested before the call, so
    // both a missing placement and a missing SDK method give null.
    const auto query =
        Engine::BoundMethod<Engine::Ptr<Engine::Camera>>(_adinmoReplace ? _currentCamera : Engine::FoundMember{});
    return query ? query() : nullptr;
}

void AdinmoControls::SetupAsClickable()
{
    if (!_adinmoReplace)
        return;
    SetRenderBorderType(Engine::AdInMoRenderBorderType::GlowShrink);
    SetRenderBorderCycleMode(Engine::AdInMoRenderBorderCycleMode::Pulse);
    SetPlacementClickResponseType(Engine::AdInMoPlacementClickResponseType::QuickeningPulse);
    SetPlacementClickMechanic(Engine::AdInMoPlacementClickMechanic::Tap);
    SetClickHandler(Engine::AdInMoClickHandler::Overlay);
    SetUsesMagnifier(true);
    SetClickable(true);
    SetLinkURL(TEST_URL);

    // Any other kind of renderer stops here and keeps only the settings made above.
    const auto image = std::dynamic_pointer_cast<Engine::AdInMoImageRenderer>(_adinmoReplace->renderer());
    if (!image)
        return;
    image->imageConfig.clickURL = TEST_URL;
    image->imageConfig.creative.clickURL = TEST_URL;
    // The record is found by the placement's current key, so a switcher that changes the key has
    // to run before this.
    Engine::AdInMoPlacementRecord* record = Engine::AdInMoPlacementRecords::Find(_adinmoReplace->placementKey);
    if (record != nullptr)
        record->clickable = true;
    else
        VDEBUG_LOG_WARNING("[AdinmoControls] The SDK has no placement record '" + _adinmoReplace->placementKey +
                           "' to mark clickable");
    // Runs after the links are written, because the creative is handed over with its clickURL
    // already set.
    if (const auto setupCreative =
            Engine::BoundMethod<void, const Engine::AdInMoCreative&>(FindSdkMember(*image, RENDERER_SETUP_CREATIVE)))
        setupCreative(image->imageConfig.creative);
    // The texture setup takes the record itself, so without one only the creative has been set up.
    if (record == nullptr)
        return;
    if (const auto setupTexture = Engine::BoundMethod<void, const Engine::AdInMoPlacementRecord&>(
            FindSdkMember(*image, RENDERER_SETUP_TEXTURE)))
        setupTexture(*record);
}

} // namespace Vesk::Adverts::AdInMoAds
