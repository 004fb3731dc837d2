#pragma once

#include <QRect>

// Where a window of the rectangle `window` goes on a screen whose free area (without panels) is
// `area`: moved as little as needed to lie inside it. A window larger than the area sits at its
// top or left edge, so that its title bar and top-left corner can always be seen and grabbed.
QRect PlacedInside(const QRect& window, const QRect& area);
