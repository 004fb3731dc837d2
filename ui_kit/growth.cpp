#include "growth.h"

#include <QRectF>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "widgets.h"

namespace {

// Where a control keeps its growth and its place at the start size, and where a page keeps how
// much larger than its start size the window is.
constexpr char GrowthProperty[] = "ohmiraGrowth";
constexpr char StartPlaceProperty[] = "ohmiraStartPlace";
constexpr char ExtraProperty[] = "ohmiraExtra";

int Share(double share, int extra) { return static_cast<int>(std::floor(share * extra)); }

void Place(QWidget& control, QSize extra) {
    const QRectF growth = control.property(GrowthProperty).toRectF();
    const QRect start = control.property(StartPlaceProperty).toRect();
    // Both edges move by whole pixels, so that two controls side by side never overlap.
    const int left = start.left() + Share(growth.x(), extra.width());
    const int top = start.top() + Share(growth.y(), extra.height());
    const int width =
        growth.width() > 0
            ? start.right() + 1 + Share(growth.x() + growth.width(), extra.width()) - left
            : control.width();
    const int height =
        growth.height() > 0
            ? start.bottom() + 1 + Share(growth.y() + growth.height(), extra.height()) - top
            : control.height();
    control.setGeometry(left, top, width, height);
}

bool HasGrowth(const QWidget& control) { return control.property(GrowthProperty).isValid(); }

void GiveDefaultGrowths(QWidget& page) {
    for (StringGrid* grid : page.findChildren<StringGrid*>(Qt::FindDirectChildrenOnly))
        SetGrowth(*grid, FillsPage);
    for (LinkLabel* link : page.findChildren<LinkLabel*>(Qt::FindDirectChildrenOnly))
        SetGrowth(*link, FollowsBottomRight);
}

}  // namespace

void SetGrowth(QWidget& control, Growth growth) {
    control.setProperty(GrowthProperty,
                        QRectF(growth.right, growth.down, growth.wider, growth.taller));
    control.setProperty(StartPlaceProperty, control.geometry());
    if (const QWidget* page = control.parentWidget()) {
        const QVariant extra = page->property(ExtraProperty);
        if (extra.isValid()) Place(control, extra.toSize());
    }
}

void GrowPage(QWidget& page, QSize extra) {
    const QList<QWidget*> controls = page.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    if (!page.property(ExtraProperty).isValid() &&
        std::none_of(controls.begin(), controls.end(),
                     [](const QWidget* control) { return HasGrowth(*control); }))
        GiveDefaultGrowths(page);
    page.setProperty(ExtraProperty, extra);
    for (QWidget* control : controls) {
        if (HasGrowth(*control)) Place(*control, extra);
    }
}
