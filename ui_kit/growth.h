#pragma once

#include <QSize>

class QWidget;

// How a control of a page follows the window when it grows beyond its start size: the shares of
// the extra width by which the control moves right and grows wider, and those of the extra
// height by which it moves down and grows taller. At the start size every control sits where its
// page put it; a control without a growth keeps its place and size.
struct Growth {
    double right = 0;
    double wider = 0;
    double down = 0;
    double taller = 0;
};

inline constexpr Growth FillsPage{0, 1, 0, 1};
inline constexpr Growth FillsLeftHalf{0, 0.5, 0, 1};
inline constexpr Growth FillsRightHalf{0.5, 0.5, 0, 1};
inline constexpr Growth FollowsRightHalf{0.5, 0, 0, 0};
inline constexpr Growth FollowsBottomRight{1, 0, 1, 0};
inline constexpr Growth FollowsBottomLeft{0, 0, 1, 0};

// Gives `control`, a control of a page, its growth; its present place is its place at the start
// size. A control made while the window is larger takes its place for that size at once.
void SetGrowth(QWidget& control, Growth growth);

// Places the controls of `page` for a window `extra` pixels wider and higher than its start size.
// A page that gave no control a growth gets one for its grids, which fill the page, and for its
// link labels, which follow its bottom-right corner.
void GrowPage(QWidget& page, QSize extra);
