#pragma once

#include <string>

#include "view/windows/BaseWindowController.h"

namespace Cogfront
{

/// A window that plays a sound as it starts opening and another as it starts closing.
class WindowControllerExtended : public Vesk::View::BaseWindowController
{
public:
    /// Reads the base's fields, "OpeningSound" and "ClosingSound".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    /// None when empty.
    std::string OpeningSound;
    /// None when empty.
    std::string ClosingSound;

protected:
    void OnWindowOpening() override;
    void OnWindowClosing() override;

private:
    static void PlaySound(const std::string& soundName);
};

} // namespace Cogfront
