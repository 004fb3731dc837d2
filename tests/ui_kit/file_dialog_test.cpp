// The window's file dialogs list a folder without reading its files: one that has nothing to
// give (/proc/kmsg for root) would keep the window waiting for ever.
#include "file_dialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QTest>
#include <QTimer>

#include "form_fixture.h"

class FileDialogTest : public QObject {
    Q_OBJECT

  private slots:
    void aFolderWithAFileThatWaitsIsListedAtOnce() {
        if (!QFileInfo("/proc/kmsg").isReadable())
            QSKIP("no /proc/kmsg that can be read: it waits for root on Linux only");
        QWidget parent;
        bool listed = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            dialog->setDirectory("/proc");
            QTest::qWait(1000);  // time to list the folder and describe its files
            listed = true;
            QMetaObject::invokeMethod(dialog, "reject");
        });
        QCOMPARE(AskForFileToOpen(parent, "Vlastní hodnoty", "Všechny soubory (*)"), QString());
        QVERIFY(listed);
    }
};

OHMIRA_WIDGET_TEST_MAIN(FileDialogTest)

#include "file_dialog_test.moc"
