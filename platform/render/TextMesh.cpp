/*
 * Supplies the text mesh's constructor and destructor, both defaulted.
 */
#include "platform/render/TextMesh.h"

namespace Engine
{

TextMesh::TextMesh() = default;

TextMesh::~TextMesh() = default;

} // namespace Engine
