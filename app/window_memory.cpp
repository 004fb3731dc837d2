#include "window_memory.h"

#include <QCheckBox>
#include <QEvent>
#include <QSignalBlocker>
#include <QString>

#include "main_window.h"

namespace {

constexpr char GeometryKey[] = "window/geometry";
constexpr char TabKey[] = "window/tab";
constexpr char LanguageKey[] = "window/language";

QString CodeOf(Language language) { return language == Language::Czech ? "cs" : "en"; }

// The key of a control of a page: the page's name, then the control's.
QString KeyOf(const QWidget& page, const QWidget& control) {
    return page.objectName() + '/' + control.objectName();
}

// The controls of `page` that the window remembers: those with a name.
template <typename Control>
QList<Control*> RememberedOf(const QWidget& page) {
    QList<Control*> named;
    for (Control* control : page.findChildren<Control*>()) {
        if (!control->objectName().isEmpty()) named.append(control);
    }
    return named;
}

void SavePage(const QWidget& page, QSettings& settings) {
    for (const EditField* field : RememberedOf<EditField>(page))
        settings.setValue(KeyOf(page, *field), field->text());
    for (const DropDownList* list : RememberedOf<DropDownList>(page))
        settings.setValue(KeyOf(page, *list), list->ItemIndex());
    for (const QCheckBox* box : RememberedOf<QCheckBox>(page))
        settings.setValue(KeyOf(page, *box), box->isChecked());
}

// A value that is not there, or not of its kind, leaves the control as it starts.
void RestorePage(QWidget& page, const QSettings& settings) {
    for (EditField* field : RememberedOf<EditField>(page)) {
        const QVariant text = settings.value(KeyOf(page, *field));
        if (!text.isValid()) continue;
        {
            const QSignalBlocker quiet(field);
            field->setText(text.toString());
        }
        field->UpdateNote();
    }
    for (DropDownList* list : RememberedOf<DropDownList>(page)) {
        bool read = false;
        const int item = settings.value(KeyOf(page, *list)).toInt(&read);
        const QSignalBlocker quiet(list);
        if (read && item >= -1 && item < list->count()) list->SetItemIndex(item);
    }
    for (QCheckBox* box : RememberedOf<QCheckBox>(page)) {
        const QVariant checked = settings.value(KeyOf(page, *box));
        const QSignalBlocker quiet(box);
        if (checked.isValid()) box->setChecked(checked.toBool());
    }
}

}  // namespace

std::unique_ptr<QSettings> WindowMemory::UserSettings() {
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, "ohmira",
                                       "ohmira");
}

WindowMemory::WindowMemory(TForm1& form, QSettings& settings)
    : QObject(&form), form_(form), settings_(settings) {
    Restore();
    form_.installEventFilter(this);
}

std::optional<Language> WindowMemory::RememberedLanguage(const QSettings& settings) {
    return LanguageNamed(settings.value(LanguageKey).toString().toStdString());
}

void WindowMemory::RememberLanguage(QSettings& settings, Language language) {
    settings.setValue(LanguageKey, CodeOf(language));
}

bool WindowMemory::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &form_ && event->type() == QEvent::Close) Save();
    return QObject::eventFilter(watched, event);
}

void WindowMemory::Save() {
    QTabWidget& tabs = *form_.PageControl1;
    for (int tab = 0; tab < tabs.count(); ++tab) SavePage(*tabs.widget(tab), settings_);
    for (const TabHost::RememberedValue& value : form_.RememberedValues())
        settings_.setValue(QString::fromStdString(value.key), QString::fromStdString(value.save()));
    settings_.setValue(TabKey, tabs.currentWidget()->objectName());
    settings_.setValue(GeometryKey, form_.saveGeometry());
    settings_.sync();
}

void WindowMemory::Restore() {
    QTabWidget& tabs = *form_.PageControl1;
    for (int tab = 0; tab < tabs.count(); ++tab) RestorePage(*tabs.widget(tab), settings_);
    for (const TabHost::RememberedValue& value : form_.RememberedValues()) {
        const QVariant kept = settings_.value(QString::fromStdString(value.key));
        if (kept.isValid()) value.restore(kept.toString().toStdString());
    }
    form_.Restored();
    const QString tab = settings_.value(TabKey).toString();
    for (int index = 0; index < tabs.count(); ++index) {
        if (!tab.isEmpty() && tabs.widget(index)->objectName() == tab) tabs.setCurrentIndex(index);
    }
    form_.RestorePlace(settings_.value(GeometryKey).toByteArray());
}
