#include "manual_window.h"

#include <QShortcut>
#include <QUrl>
#include <QVBoxLayout>

#include "assets.h"
#include "widgets.h"

namespace {

constexpr QSize StartSize{860, 720};

}  // namespace

ManualWindow::ManualWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
    setObjectName("ManualWindow");
    setWindowTitle(ShownText(QT_TRANSLATE_NOOP("Ohmira", "Ohmira – příručka")));
    resize(StartSize);
    Browser = new QTextBrowser(this);
    Browser->setObjectName("ManualBrowser");
    Browser->setOpenExternalLinks(true);
    Browser->setSource(QUrl(QString::fromLatin1(ManualPage)), QTextDocument::MarkdownResource);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Browser);
    // Esc puts the manual away; Ctrl+Q closes the program from here as from its window.
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);
    new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this, owner, &QWidget::close);
}
