#pragma once

#include "platform/scene/MonoBehaviour.h"
#include "view/utils/ILoadingOverlay.h"

namespace Vesk::View::Utils
{

/// Counts the requests to show the loading overlay: the overlay is shown while more shows than hides were asked for.
/// The overlay is the one set, else one on the same object.
class LoadingOverlayController : public Engine::MonoBehaviour
{
public:
    /// Adds a request to show the overlay (the first one shows it).
    void ShowLoadingOverlay();
    /// Takes back a request (the last one hides the overlay); an extra hide is logged and changes nothing.
    void HideLoadingOverlay();

    /// The number of open show requests.
    int RequestCount() const { return _requestCount; }
    /// The overlay driven, or null.
    Engine::Ptr<ILoadingOverlay> Overlay() const { return _overlay.lock(); }
    /// Sets the overlay driven; it takes the current state at once.
    void SetOverlay(const Engine::Ptr<ILoadingOverlay>& overlay);

protected:
    void Awake() override;

private:
    void Apply();

    Engine::Weak<ILoadingOverlay> _overlay;
    int _requestCount = 0;
};

} // namespace Vesk::View::Utils
