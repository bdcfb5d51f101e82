#pragma once

#include "platform/object/Object.h"
#include "platform/signals/Signal.h"
#include "progression/unlockables/ABoolRequirement.h"

namespace Vesk::View
{
class ViewIdentifier;
} // namespace Vesk::View

namespace Cogfront::Entities::View::General::Scripts
{

/// A requirement on whether one identified view is shown; it tells every change of that view.
class ViewVisibilityRequirement : public Vesk::Unlockables::ABoolRequirement
{
public:
    ViewVisibilityRequirement();
    ~ViewVisibilityRequirement() override;

    Engine::Ptr<Vesk::View::ViewIdentifier> m_ViewID;

    /// Whether the view is shown; false, logged, without an identifier.
    bool GetValue() override;
    void RegisterListeners() override;
    void UnregisterListeners() override;

    /// The base's fields and "_ViewID", a reference to the identifier asset.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    void OnVisibilityChanged(bool visible);

    Engine::Signal<bool>::Callback _onVisibilityChanged;
    Engine::Ptr<Vesk::View::ViewIdentifier> _listenedTo;
};

} // namespace Cogfront::Entities::View::General::Scripts
