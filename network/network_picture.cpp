#include "network_picture.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "fonts.h"
#include "handler_errors.h"
#include "widgets.h"

namespace {

// In cells: the leads to the terminals, a resistor's body and where its label sits.
constexpr double LeadLength = 0.3;
constexpr double BodyWidth = 0.56, BodyHeight = 0.22;
constexpr double LabelHeight = 0.26, LabelGap = 0.04;
// The largest cell in pixels: a network of one part stays a sketch, not a poster.
constexpr double LargestCell = 110;
constexpr double TerminalRadius = 0.05;
// Beyond each lead, its terminal's circle and a margin as wide again.
constexpr double Outside = LeadLength + 2 * TerminalRadius;
// The cell of a picture in a window of its own, and that window's smallest and largest size.
constexpr double WindowCell = 90;
constexpr QSize SmallestWindow{320, 200}, LargestWindow{960, 640};

// Draws sketches with cells of `cell` pixels.
class SketchPainter {
  public:
    SketchPainter(QPainter& painter, double cell) : painter_(painter), cell_(cell) {}

    // Draws `sketch` into the box at `left`, `top`, `width` cells wide and its own height high,
    // its wire entering at the box's left edge and leaving at its right, at mid-height.
    void Draw(const NetworkSketch& sketch, double left, double top, double width) {
        const SketchSize size = SizeOf(sketch);
        const double axis = top + size.height / 2;
        switch (sketch.kind) {
            case NetworkSketch::Kind::Part:
                DrawPart(sketch.label, left, axis, width);
                return;
            case NetworkSketch::Kind::Series:
                DrawSeries(sketch, left, top, width, size);
                return;
            case NetworkSketch::Kind::Parallel:
                DrawParallel(sketch, left, top, width, size);
                return;
        }
    }

    void Wire(double x1, double y1, double x2, double y2) {
        painter_.drawLine(At(x1, y1), At(x2, y2));
    }

    void Terminal(double x, double y) {
        painter_.drawEllipse(At(x, y), TerminalRadius * cell_, TerminalRadius * cell_);
    }

  private:
    QPointF At(double x, double y) const { return {x * cell_, y * cell_}; }

    void DrawPart(const std::string& label, double left, double axis, double width) {
        const double bodyLeft = left + (width - BodyWidth) / 2;
        Wire(left, axis, bodyLeft, axis);
        Wire(bodyLeft + BodyWidth, axis, left + width, axis);
        painter_.drawRect(QRectF(At(bodyLeft, axis - BodyHeight / 2),
                                 QSizeF(BodyWidth * cell_, BodyHeight * cell_)));
        const QRectF labelBox(At(left, axis - BodyHeight / 2 - LabelGap - LabelHeight),
                              QSizeF(width * cell_, LabelHeight * cell_));
        painter_.drawText(labelBox, Qt::AlignHCenter | Qt::AlignBottom, ToQString(label));
    }

    void DrawSeries(const NetworkSketch& sketch, double left, double top, double width,
                    SketchSize size) {
        const double axis = top + size.height / 2;
        double x = left + (width - size.width) / 2;
        Wire(left, axis, x, axis);
        for (const NetworkSketch& member : sketch.members) {
            const SketchSize inner = SizeOf(member);
            Draw(member, x, axis - inner.height / 2, inner.width);
            x += inner.width;
        }
        Wire(x, axis, left + width, axis);
    }

    void DrawParallel(const NetworkSketch& sketch, double left, double top, double width,
                      SketchSize size) {
        const double leftRail = left + RailRoom / 2, rightRail = left + width - RailRoom / 2;
        const double axis = top + size.height / 2;
        Wire(left, axis, leftRail, axis);
        Wire(rightRail, axis, left + width, axis);
        double y = top;
        double firstAxis = 0, lastAxis = 0;
        for (const NetworkSketch& member : sketch.members) {
            const SketchSize inner = SizeOf(member);
            const double memberAxis = y + inner.height / 2;
            if (&member == &sketch.members.front()) firstAxis = memberAxis;
            lastAxis = memberAxis;
            Wire(leftRail, memberAxis, left + RailRoom, memberAxis);
            Draw(member, left + RailRoom, y, width - 2 * RailRoom);
            Wire(left + width - RailRoom, memberAxis, rightRail, memberAxis);
            y += inner.height;
        }
        Wire(leftRail, firstAxis, leftRail, lastAxis);
        Wire(rightRail, firstAxis, rightRail, lastAxis);
    }

    QPainter& painter_;
    double cell_;
};

}  // namespace

NetworkPicture::NetworkPicture(QWidget* parent) : QWidget(parent) {
    setObjectName("ImgSite");
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
}

void NetworkPicture::Show(std::optional<NetworkSketch> sketch) {
    sketch_ = std::move(sketch);
    update();
}

void NetworkPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Draw(painter);
}

void NetworkPicture::Draw(QPainter& painter) const {
    painter.setRenderHint(QPainter::Antialiasing);
    if (!sketch_) {
        painter.setPen(palette().color(QPalette::Disabled, QPalette::WindowText));
        painter.drawText(rect().adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap,
                         ShownText(QT_TRANSLATE_NOOP("Ohmira", "Vyberte síť v tabulce")));
        return;
    }
    const SketchSize size = SizeOf(*sketch_);
    const double wide = size.width + 2 * Outside;
    const double cell = std::min({width() / wide, height() / size.height, LargestCell});
    if (cell <= 0) return;
    painter.translate((width() - wide * cell) / 2 + Outside * cell,
                      (height() - size.height * cell) / 2);
    QFont font = this->font();
    font.setPixelSize(std::max(9, static_cast<int>(cell * 0.2)));
    painter.setFont(font);
    painter.setPen(QPen(Qt::black, std::max(1.0, cell / 60)));
    painter.setBrush(Qt::NoBrush);
    SketchPainter sketch(painter, cell);
    sketch.Draw(*sketch_, 0, 0, size.width);
    const double axis = size.height / 2;
    sketch.Wire(-LeadLength, axis, 0, axis);
    sketch.Wire(size.width, axis, size.width + LeadLength, axis);
    painter.setBrush(Qt::white);
    sketch.Terminal(-LeadLength, axis);
    sketch.Terminal(size.width + LeadLength, axis);
}

QImage NetworkPicture::Image() const {
    QImage image(size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    Draw(painter);
    return image;
}

void NetworkPicture::CopyImage() const { QApplication::clipboard()->setImage(Image()); }

void NetworkPicture::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    QAction* copy = menu.addAction(ShownText(QT_TRANSLATE_NOOP("Ohmira", "Kopírovat obrázek")),
                                   this, [this] { RunHandler([this] { CopyImage(); }); });
    copy->setEnabled(sketch_.has_value());
    menu.exec(event->globalPos());
}

QSize NetworkPicture::sizeHint() const {
    if (!sketch_) return SmallestWindow;
    const SketchSize size = SizeOf(*sketch_);
    const QSize fitting(static_cast<int>((size.width + 2 * Outside) * WindowCell),
                        static_cast<int>((size.height + 2 * LabelHeight) * WindowCell));
    return fitting.expandedTo(SmallestWindow).boundedTo(LargestWindow);
}

NetworkPictureWindow::NetworkPictureWindow(QWidget* parent, const QString& tip)
    : QDialog(parent), Picture(new NetworkPicture(this)) {
    setObjectName("FrmZapojeni");
    setWindowTitle(ShownText(QT_TRANSLATE_NOOP("Ohmira", "Zapojení sítě")));
    Picture->setObjectName("ImgZapojeni");
    Picture->setFont(MakeFont(Arial13));
    Picture->setToolTip(tip);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Picture);
}

void NetworkPictureWindow::Open(std::optional<NetworkSketch> sketch) {
    Picture->Show(std::move(sketch));
    if (!isVisible()) PlaceBesideMainWindow();
    show();
    raise();
    activateWindow();
}

void NetworkPictureWindow::PlaceBesideMainWindow() {
    resize(Picture->sizeHint());
    const QWidget& main = *parentWidget()->window();
    const QRect screen = main.screen()->availableGeometry();
    const QRect frame = main.frameGeometry();
    // Right of the main window where the screen has room, else over its right edge.
    const int left = std::min(frame.right() + 8, screen.right() - width());
    move(std::max(screen.left(), left), std::max(screen.top(), frame.top()));
}
