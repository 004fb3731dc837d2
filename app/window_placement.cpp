#include "window_placement.h"

#include <algorithm>

namespace {

// The start of a span `length` long that begins at `start`, moved into first .. last where it
// fits and to `first` where it does not.
int StartInside(int start, int length, int first, int last) {
    return std::max(first, std::min(start, last - length + 1));
}

}  // namespace

QRect PlacedInside(const QRect& window, const QRect& area) {
    return {StartInside(window.left(), window.width(), area.left(), area.right()),
            StartInside(window.top(), window.height(), area.top(), area.bottom()), window.width(),
            window.height()};
}
