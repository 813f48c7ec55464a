/*
 * Takes the uvRect extents by magnitude, so a mirrored width of -0.5 on a 512-pixel texture still
 * gives 256 units.
 */
#include "engine/ui/RawImage.h"

#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

void RawImage::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!texture || !rt) return;
    rt->SetSize({float(texture->width()) * std::fabs(uvRect.width),
                 float(texture->height()) * std::fabs(uvRect.height)});
}

}  // namespace engine
