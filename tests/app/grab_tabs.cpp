// Writes tab-1.png, tab-2.png, ... of the window, one per tab, into the folder given as the
// first argument (default: the current folder): in its start-up state, or with "--example" after
// an example entered on every tab as a user would, the list "Zadané" of "Dělič Návrh" open, and
// then divider-limit.png, "Dělič Návrh" with a limit on the current through the divider,
// divider-no-design.png with a limit that no design meets, network-out-of-date.png, "Sítě"
// with a value typed after its search, and yield-feedback.png, "Výtěžnost" with the feedback
// divider of a regulator. With "--maximised" the window fills its screen's free
// area, as a maximised window does; with "--manual" also manual.png, the manual's window.
#include <QAbstractItemView>
#include <QDir>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>

#include "main_window.h"
#include "network_tab.h"
#include "ohmira_application.h"
#include "yield_tab.h"

namespace {

void EnterExample(TForm1& form) {
    form.TSKombinace->EHodnota->SetText("4.7");
    form.TSKombinace->BtnNajdiKombinaci->click();
    form.TSDelic->EDelicUIN->SetText("12");
    form.TSDelic->EDelicUOUT->SetText("5");
    // "Tolerance" takes the best design for a 100 uA load over; "Dělič Návrh" then shows the
    // unloaded divider.
    form.TSDelic->EDelicIOUT->SetText("100");
    form.TSDelic->BtnDelicVypocti->click();
    form.TSDelic->SGDelicDesignAction(0, 1);
    form.TSDelic->EDelicIOUT->SetText("0");
    form.TSDelic->BtnDelicVypocti->click();
    for (const DividerCalculatorControls& group : form.TSDelic2->DividerCalculators()) {
        group.voltage->SetText("10");
        group.r1->SetText("10");
        group.r2->SetText("10");
    }
    form.TabSheet1->CBRadyRada->setCurrentIndex(2);
    emit form.TabSheet1->CBRadyRada->activated(2);
    // 12 V +-5 % into 3.3 V +-3 % at 1 mA +-10 % from E24 1 % parts, at most 5 mA through R1.
    auto* yield = form.findChild<YieldTab*>();
    yield->EVytZdroj->SetText("12");
    yield->EVytZdrojTol->SetText("5");
    yield->EVytProud->SetText("1");
    yield->EVytProudTol->SetText("10");
    yield->EVytOknoOd->SetText("3.201");
    yield->EVytOknoDo->SetText("3.399");
    yield->EVytI1Do->SetText("5");
    yield->CBVytRada->SetItemIndex(2);
    yield->BtnVytHledej->click();
    auto* network = form.findChild<NetworkTab*>();
    network->ESiteHodnota->SetText("3141.59");
    network->CBSiteSoucastek->SetItemIndex(3);
    network->BtnSiteHledej->click();
    // The networks of three and four parts, with their groups, rather than single resistors;
    // the grid scrolls only once its page is shown.
    form.PageControl1->setCurrentWidget(network);
    ProcessMessages();
    network->SGSite->verticalScrollBar()->setValue(24);
    // The network of row 31, drawn beside the grid where the window gives it room.
    network->SGSite->SetSelection({0, 31, 4, 31});
}

// 12 V to 3.3 V for a load of 1 mA, from designs that draw at most 5 mA through R1.
void EnterCurrentLimitExample(TForm1& form) {
    form.PageControl1->setCurrentWidget(form.TSDelic);
    form.TSDelic->EDelicUIN->SetText("12");
    form.TSDelic->EDelicUOUT->SetText("3.3");
    form.TSDelic->EDelicIOUT->SetText("1000");
    form.TSDelic->EDelicProud->SetText("5");
    form.TSDelic->CBDelicProudNasobitel->SetItemIndex(2);
    form.TSDelic->BtnDelicVypocti->click();
    ProcessMessages();
}

// The same with at most 1 mA through R1, which the load alone draws: no design, and why.
void EnterLimitAtTheLoadExample(TForm1& form) {
    form.TSDelic->EDelicProud->SetText("1");
    form.TSDelic->CBDRady->SetItemIndex(2);
    form.TSDelic->BtnDelicVypocti->click();
    ProcessMessages();
}

// "Sítě" after its search, with a new value typed but not searched: the grid is out of date.
void EnterChangedValueExample(TForm1& form) {
    auto* network = form.findChild<NetworkTab*>();
    form.PageControl1->setCurrentWidget(network);
    network->ESiteHodnota->SetText("4k7");
    ProcessMessages();
}

// The feedback divider of a 3.3 V +-2 % regulator with VREF 0.8 V +-1 % and 50 nA +-100 % into
// FB, from E96 1 % parts.
void EnterFeedbackExample(TForm1& form) {
    auto* yield = form.findChild<YieldTab*>();
    form.PageControl1->setCurrentWidget(yield);
    yield->CBVytZapojeni->SetItemIndex(2);
    yield->CircuitPicked();
    yield->EVytZdroj->SetText("0.8");
    yield->EVytZdrojTol->SetText("1");
    yield->EVytProud->SetText("50");
    yield->CBVytProudJednotka->SetItemIndex(0);
    yield->EVytProudTol->SetText("100");
    yield->EVytOknoOd->SetText("3.234");
    yield->EVytOknoDo->SetText("3.366");
    yield->CBVytRada->SetItemIndex(4);
    yield->BtnVytHledej->click();
    ProcessMessages();
}

// Draws the open list of `list`, a window of its own, into the picture of `form` where it shows.
void DrawOpenList(QPixmap& picture, const TForm1& form, DropDownList& list) {
    list.showPopup();
    ProcessMessages();
    QWidget* popup = list.view()->window();
    QPainter(&picture).drawPixmap(form.mapFromGlobal(popup->mapToGlobal(QPoint(0, 0))),
                                  popup->grab());
    list.hidePopup();
}

}  // namespace

int main(int argc, char** argv) {
    OhmiraApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    const bool example = arguments.contains(QStringLiteral("--example"));
    const QStringList folders = arguments.filter(QRegularExpression(QStringLiteral("^[^-]")));
    const QDir folder(folders.isEmpty() ? QStringLiteral(".") : folders.front());
    TForm1 form;
    if (arguments.contains(QStringLiteral("--maximised"))) {
        // Without a window manager (Xvfb) the maximised state alone does not size the window.
        form.showMaximized();
        form.setGeometry(form.screen()->availableGeometry());
    } else {
        form.show();
    }
    if (example) EnterExample(form);
    for (int tab = 0; tab < form.PageControl1->count(); ++tab) {
        form.PageControl1->setCurrentIndex(tab);
        ProcessMessages();
        const QString file = folder.filePath(QStringLiteral("tab-%1.png").arg(tab + 1));
        QPixmap picture = form.grab();
        if (example && form.PageControl1->currentWidget() == form.TSDelic)
            DrawOpenList(picture, form, *form.TSDelic->CBDelicZadane);
        if (!picture.save(file)) return 1;
    }
    if (arguments.contains(QStringLiteral("--manual"))) {
        form.ShowManual();
        ProcessMessages();
        if (!form.Manual->grab().save(folder.filePath(QStringLiteral("manual.png")))) return 1;
    }
    if (example) {
        EnterCurrentLimitExample(form);
        if (!form.grab().save(folder.filePath(QStringLiteral("divider-limit.png")))) return 1;
        EnterLimitAtTheLoadExample(form);
        if (!form.grab().save(folder.filePath(QStringLiteral("divider-no-design.png")))) return 1;
        EnterChangedValueExample(form);
        if (!form.grab().save(folder.filePath(QStringLiteral("network-out-of-date.png")))) return 1;
        EnterFeedbackExample(form);
        if (!form.grab().save(folder.filePath(QStringLiteral("yield-feedback.png")))) return 1;
    }
    return 0;
}
