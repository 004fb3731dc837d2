#include "manual_window.h"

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
}
