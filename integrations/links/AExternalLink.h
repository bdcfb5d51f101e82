#pragma once

#include <string>

#include "core/definitions/AUniqueDefinition.h"

namespace Vesk::ExternalLinks
{

/// An authored outside address that buttons open.
class AExternalLink : public Data::AUniqueDefinition
{
public:
    virtual void Open() = 0;

    /// Opens `appLink` and answers whether an app took over: more than a second of the scene's time passed during
    /// the open (the game was in the background meanwhile).
    static bool OpenAppLink(const std::string& appLink);
};

/// A link that tries an app address first and falls back to a web address when no app took over.
class AAppExternalLink : public AExternalLink
{
public:
    void Open() override;
    virtual std::string AppLink() const = 0;
    virtual std::string WebAddress() const = 0;
};

} // namespace Vesk::ExternalLinks
