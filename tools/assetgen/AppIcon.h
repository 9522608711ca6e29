// AppIcon.h -- the picture that stands for the game in the desktop's menus, at every size a
// desktop asks for.
#pragma once

#include "Canvas.h"

namespace assetgen {

// The usual square sizes of a desktop's icon theme, in pixels.
constexpr int appIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

// A lit bomb on a rounded steel plate, drawn afresh at each size so that small icons stay crisp.
Canvas drawAppIcon(int size);

}  // namespace assetgen
