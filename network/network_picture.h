#pragma once

#include <QDialog>
#include <QImage>
#include <QWidget>
#include <optional>

#include "network_sketch.h"

// The picture of one network beside the grid of "Sítě": series members left to right, parallel
// branches one above the other between two rails, each part a resistor labelled with its value,
// between the network's two terminals. It scales to its place; its context menu copies it as an
// image.
class NetworkPicture : public QWidget {
    Q_OBJECT

  public:
    explicit NetworkPicture(QWidget* parent);

    // Shows `sketch`, or a hint to pick a network when there is none.
    void Show(std::optional<NetworkSketch> sketch);
    const std::optional<NetworkSketch>& Shown() const { return sketch_; }

    // The picture as it is drawn now, on white.
    QImage Image() const;
    // "Kopírovat obrázek": the picture onto the clipboard.
    void CopyImage() const;
    // A size that draws the shown network at a comfortable scale.
    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    void Draw(QPainter& painter) const;

    std::optional<NetworkSketch> sketch_;
};

// The picture in a small window of its own, so that it can be seen at any size of the main
// window. It stays open beside the main window until closed (Esc or its close button).
class NetworkPictureWindow : public QDialog {
    Q_OBJECT

  public:
    // `tip` is the picture's tooltip, already in the window's language.
    NetworkPictureWindow(QWidget* parent, const QString& tip);

    NetworkPicture* Picture;

    // Shows `sketch` and brings the window up; it opens at a size that fits the network.
    void Open(std::optional<NetworkSketch> sketch);

  private:
    // Sized for the shown network, beside the main window so that the grid stays in sight.
    void PlaceBesideMainWindow();
};
