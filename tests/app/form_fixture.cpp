#include "form_fixture.h"

#include <QTest>
#include <utility>

namespace {

// The recorder goes in before the window exists, so that even FormCreate cannot show a box.
std::unique_ptr<TForm1> CreateRecorded(std::vector<ShownMessage>& shown) {
    SetMessageSink([&shown](const ShownMessage& message) { shown.push_back(message); });
    return std::make_unique<TForm1>();
}

}  // namespace

FormFixture::FormFixture() : window_(CreateRecorded(shown_)), form(*window_) {
    form.show();
    form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form)) qWarning("the window did not become active");
}

FormFixture::~FormFixture() {
    window_.reset();
    SetMessageSink(nullptr);
    for (const ShownMessage& message : shown_) {
        const std::string failure =
            "message box nobody expected: [" + message.caption + "] " + message.text;
        QTest::qFail(failure.c_str(), __FILE__, __LINE__);
    }
}

std::vector<ShownMessage> FormFixture::TakeMessages() { return std::exchange(shown_, {}); }

void PickItem(DropDownList& list, int index) {
    list.setCurrentIndex(index);
    emit list.activated(index);
}
