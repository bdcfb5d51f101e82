#pragma once
// The visual ids: authored assets whose identity names one slot of a look.

#include "data/definitiontranslation/ADefinitionsTranslator.h"
#include "data/definitiontranslation/SavedDefinition.h"
#include "platform/object/Object.h"

namespace Vesk::VisualPresets
{

/// The base of every visual id; presets and switchers compare ids by asset identity, never by unique id.
class ABaseVisualID : public Saving::DefinitionTranslation::SavedDefinition
{
};

/// Names a colour slot.
class ColorVisualID : public ABaseVisualID
{
};
/// Names a four-corner gradient slot.
class GradientVisualID : public ABaseVisualID
{
};
/// Names a render material slot.
class MaterialVisualID : public ABaseVisualID
{
};
/// Names an object-template slot.
class TemplateVisualID : public ABaseVisualID
{
};
/// Names a sprite slot.
class SpriteVisualID : public ABaseVisualID
{
};
/// Names the name of a sprite.
class SpriteNameVisualID : public ABaseVisualID
{
};
/// Names a sprite sheet definition.
class SpriteSheetVisualID : public ABaseVisualID
{
};
/// Names a text slot, shared by plain and localized texts.
class StringVisualID : public ABaseVisualID
{
};

/// Resolves saved visual ids; an unknown id becomes an invalid placeholder colour id.
class VisualIDTranslator final
    : public Saving::DefinitionTranslation::ADefinitionsTranslator<ABaseVisualID, ColorVisualID, VisualIDTranslator>
{
public:
    using DefinitionType = ABaseVisualID;
};

/// True when both name the same live asset; a destroyed id counts as none.
bool SameVisualID(const Engine::Ptr<ABaseVisualID>& a, const Engine::Ptr<ABaseVisualID>& b);

} // namespace Vesk::VisualPresets
