#pragma once

#include "data/spritesheets/SpriteSheetDefinition.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/ui/Image.h"

namespace Vesk::Tweens
{

/// Shows one sprite of a sprite sheet on an image and a sprite renderer, by index.
class SpriteSheetTweener : public Engine::MonoBehaviour, public Engine::IAssetFieldReader
{
public:
    /// The image shown on ("_Image"; held weakly, optional).
    Engine::Weak<Engine::Image> Image;
    /// The sprite renderer shown on ("_SpriteRenderer"; held weakly, optional).
    Engine::Weak<Engine::SpriteRenderer> SpriteRenderer;

    /// The sheet ("_SpriteSheetDefinition").
    const Engine::Ptr<DataStructures::SpriteSheets::SpriteSheetDefinition>& SpriteSheetDefinition() const
    {
        return m_SpriteSheetDefinition;
    }
    /// Sets the sheet.
    void SetSpriteSheetDefinition(Engine::Ptr<DataStructures::SpriteSheets::SpriteSheetDefinition> definition)
    {
        m_SpriteSheetDefinition = std::move(definition);
    }
    /// The index shown last.
    int SpriteIndex() const { return _spriteIndex; }
    /// Shows the sprite at `index` wrapped into the sheet (non-negative); nothing without a sheet or sprites.
    void SetSpriteIndex(int index);

    /// Reads "_SpriteSheetDefinition".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    Engine::Ptr<DataStructures::SpriteSheets::SpriteSheetDefinition> m_SpriteSheetDefinition;
    int _spriteIndex = 0;
};

} // namespace Vesk::Tweens
