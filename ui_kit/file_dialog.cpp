#include "file_dialog.h"

#include <QFileDialog>
#include <QFileIconProvider>
#include <QMimeDatabase>

#include "widgets.h"

namespace {

// Icons and types by a file's name, never by its content.
class IconsByName final : public QFileIconProvider {
  public:
    QIcon icon(const QFileInfo& info) const override {
        return QFileIconProvider::icon(info.isDir() ? Folder : File);
    }
    QString type(const QFileInfo& info) const override {
        if (!info.isFile()) return QFileIconProvider::type(info);
        return QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension).comment();
    }
};

QString Asked(QWidget& parent, std::string_view title, std::string_view filter,
              QFileDialog::AcceptMode mode, const QString& suffix) {
    IconsByName icons;
    QFileDialog dialog(&parent, ShownText(title), QString(), ShownText(filter));
    dialog.setIconProvider(&icons);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    dialog.setDefaultSuffix(suffix);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

}  // namespace

QString AskForFileToOpen(QWidget& parent, std::string_view title, std::string_view filter) {
    return Asked(parent, title, filter, QFileDialog::AcceptOpen, QString());
}

QString AskForFileToSave(QWidget& parent, std::string_view title, std::string_view filter,
                         const QString& suffix) {
    return Asked(parent, title, filter, QFileDialog::AcceptSave, suffix);
}
