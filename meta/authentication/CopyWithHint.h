#pragma once

#include <string>

#include "platform/object/Object.h"

namespace Engine
{
class Transform;
} // namespace Engine

namespace Vesk::Localization
{
class LocalizedString;
} // namespace Vesk::Localization

namespace Cogfront::Entities::Authentication::View
{

/// Puts `value` on the system clipboard and, with the message service, shows `copiedText` over `position` (white,
/// no icon, no delay, size 1).
void CopyWithHint(const std::string& value, const Engine::Ptr<Vesk::Localization::LocalizedString>& copiedText,
                  const Engine::Ptr<Engine::Transform>& position);

} // namespace Cogfront::Entities::Authentication::View
