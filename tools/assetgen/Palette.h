// Palette.h -- the one set of colours every piece of the arena's art is drawn from.
#pragma once

#include "Canvas.h"

namespace assetgen::palette {

// The outline shared by every sprite, a deep plum rather than black so it sits softly on the floor.
inline const Colour ink = rgb(38, 30, 48);
inline const Colour shadow = rgb(20, 16, 28, 0.30f);
inline const Colour white = rgb(250, 248, 240);

inline const Colour floorLight = rgb(214, 200, 164);
inline const Colour floorBase = rgb(196, 181, 143);
inline const Colour floorDark = rgb(163, 146, 110);

inline const Colour woodLight = rgb(232, 166, 92);
inline const Colour woodBase = rgb(198, 126, 60);
inline const Colour woodDark = rgb(128, 74, 36);
inline const Colour nail = rgb(228, 214, 180);

inline const Colour steelLight = rgb(168, 180, 200);
inline const Colour steelBase = rgb(104, 116, 138);
inline const Colour steelDark = rgb(54, 60, 78);

inline const Colour bombBody = rgb(48, 50, 72);
inline const Colour bombShine = rgb(150, 160, 196);
inline const Colour cap = rgb(176, 174, 186);
inline const Colour fuse = rgb(150, 112, 70);

inline const Colour flameRed = rgb(222, 56, 30);
inline const Colour flameOrange = rgb(250, 138, 32);
inline const Colour flameYellow = rgb(255, 218, 84);
inline const Colour flameCore = rgb(255, 250, 222);

inline const Colour gainLight = rgb(122, 214, 118);
inline const Colour gainDark = rgb(46, 140, 66);
inline const Colour lossLight = rgb(240, 112, 104);
inline const Colour lossDark = rgb(168, 40, 48);
inline const Colour bolt = rgb(255, 226, 64);

inline const Colour skin = rgb(246, 204, 164);
inline const Colour skinShade = rgb(214, 160, 122);
inline const Colour boot = rgb(58, 50, 66);

}  // namespace assetgen::palette
