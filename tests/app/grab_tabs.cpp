// Writes tab-1.png, tab-2.png, ... of the window, one per tab, into the folder given as the
// first argument (default: the current folder): in its start-up state, or with "--example" after
// an example entered on every tab as a user would.
#include <QDir>
#include <QPixmap>
#include <QRegularExpression>

#include "main_window.h"
#include "ohmira_application.h"

namespace {

void EnterExample(TForm1& form) {
    form.EHodnota->SetText("4.7");
    form.BtnNajdiKombinaci->click();
    form.EDelicUIN->SetText("12");
    form.EDelicUOUT->SetText("5");
    form.EDelicIOUT->SetText("100");
    form.BtnDelicVypocti->click();
    form.SGDelicDesignAction(0, 1);  // the best design to "Tolerance"
    for (const DividerCalculatorControls& group : form.DividerCalculators()) {
        group.voltage->SetText("10");
        group.r1->SetText("10");
        group.r2->SetText("10");
    }
    form.CBRadyRada->setCurrentIndex(2);
    emit form.CBRadyRada->activated(2);
}

}  // namespace

int main(int argc, char** argv) {
    OhmiraApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    const bool example = arguments.contains(QStringLiteral("--example"));
    const QStringList folders = arguments.filter(QRegularExpression(QStringLiteral("^[^-]")));
    const QDir folder(folders.isEmpty() ? QStringLiteral(".") : folders.front());
    TForm1 form;
    form.show();
    if (example) EnterExample(form);
    for (int tab = 0; tab < form.PageControl1->count(); ++tab) {
        form.PageControl1->setCurrentIndex(tab);
        ProcessMessages();
        const QString file = folder.filePath(QStringLiteral("tab-%1.png").arg(tab + 1));
        if (!form.grab().save(file)) return 1;
    }
    return 0;
}
