#pragma once

// The faces of the window's fonts on Linux and other POSIX desktops, which have not the Windows
// fonts that the window was laid out with. Included by fonts.h, which defines StandIn.

// Installed fonts (fonts-liberation2) that stand in for the Windows fonts, chosen for the same
// text widths. Without them, fontconfig would fill in a wider font for "MS Sans Serif" than for
// "Arial", and equal labels would look different.
inline constexpr StandIn StandIns[] = {
    {"Arial", "Liberation Sans"},
    {"MS Sans Serif", "Liberation Sans"},
};

// At 11 px, Liberation Sans draws the accent of "í" onto its stem, so that "Rozdíl" reads as
// "Rozdil"; this face keeps accents apart and is no wider (fonts-dejavu-extra).
inline constexpr const char* GridHeaderFace = "DejaVu Sans Condensed";
