// The "Dělič výpočet" tab as the user works it: typing, clearing, picking units, errors.
// Runs under a full-stop and a comma locale; the window reads the separator from the system.
#include <QSignalSpy>
#include <QTest>
#include <string>
#include <utility>

#include "form_fixture.h"
#include "number_entry.h"

namespace {

using Labels = std::pair<QString, QString>;

// The pair is voltage first, current second, and the expected Labels below are written in that
// order. Blanks count: " Undefined A" belongs to a calculated group whose current is left open,
// "Undefined A" to a group that has no result.
Labels LabelsOf(const DividerCalculatorControls& group) {
    return {QString::fromStdString(group.voltageResult->Text()),
            QString::fromStdString(group.currentResult->Text())};
}

QString TextOf(const EditField& field) { return QString::fromStdString(field.Text()); }

// "4" separator "7" with the separator that the system does not use.
QString WithOtherSeparator(const char* whole, const char* fraction) {
    // On a comma system "4" and "7" give "4.7", on a full-stop system "4,7", so the text needs a
    // repair under either locale.
    return QString("%1%2%3")
        .arg(whole)
        .arg(QChar(SystemDecimalSeparator() == ',' ? '.' : ','))
        .arg(fraction);
}

// Writes the four fields as the program does; the voltage field last, so that every other
// field is written while the group still lacks a required field.
void Fill(const DividerCalculatorControls& group, const QString& voltage, const QString& r1,
          const QString& r2, const QString& current) {
    // An empty voltage keeps the group from repairing its fields, so a wrong separator in the
    // texts written next stays as it is.
    group.voltage->SetText("");
    group.r1->SetText(r1.toStdString());
    group.r2->SetText(r2.toStdString());
    group.current->SetText(current.toStdString());
    // With the other required fields filled, this write starts the first full update. A test that
    // passes an empty voltage leaves the group waiting and can type the voltage itself.
    group.voltage->SetText(voltage.toStdString());
}

}  // namespace

class DividerCalcFormTest : public QObject {
    Q_OBJECT

  private slots:
    void typingASeparatorRepairsItAtOnce_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("full stop") << "1.5";
        QTest::newRow("comma") << "1,5";
    }
    void typingASeparatorRepairsItAtOnce() {
        QFETCH(QString, typed);
        FormFixture fixture;
        const DividerCalculatorControls group = fixture.form.TSDelic2->DividerCalculators()[3];
        Fill(group, "", "10", "10", "0");
        QTest::keyClicks(group.voltage, typed);
        QCOMPARE(group.voltage->Text(), WithSeparator("1", "5"));
        QCOMPARE(LabelsOf(group), Labels(" 3.000 V", " Undefined A"));
    }

    // Typing goes on where the user is, after the field rewrote the separator.
    void aSeparatorTypedBeforeTheEndKeepsTheCursorWhereItWas_data() {
        QTest::addColumn<QString>("separator");
        QTest::newRow("full stop") << ".";
        QTest::newRow("comma") << ",";
    }
    void aSeparatorTypedBeforeTheEndKeepsTheCursorWhereItWas() {
        QFETCH(QString, separator);
        FormFixture fixture;
        const DividerCalculatorControls group = fixture.form.TSDelic2->DividerCalculators()[0];
        Fill(group, "10", "10", "", "0");
        group.r2->setFocus();
        QTest::keyClicks(group.r2, "125");
        QTest::keyClick(group.r2, Qt::Key_Left);
        QTest::keyClicks(group.r2, separator);
        QCOMPARE(group.r2->cursorPosition(), 3);
        QTest::keyClicks(group.r2, "7");
        QCOMPARE(group.r2->Text(), WithSeparator("12", "75"));
        QCOMPARE(group.r2->cursorPosition(), 4);
    }

    void clearingARequiredFieldLeavesTheOtherTextsAsTyped_data() {
        QTest::addColumn<int>("index");
        for (int index = 0; index < 4; ++index) QTest::addRow("group %d", index + 1) << index;
    }
    void clearingARequiredFieldLeavesTheOtherTextsAsTyped() {
        QFETCH(int, index);
        FormFixture fixture;
        const DividerCalculatorControls group = fixture.form.TSDelic2->DividerCalculators()[index];
        Fill(group, "5", "10", "10", "0");
        QVERIFY(LabelsOf(group).first != "Undefined V");
        Retype(*group.r2, "");
        QCOMPARE(LabelsOf(group), Labels("Undefined V", "Undefined A"));
        Retype(*group.r1, WithOtherSeparator("4", "7"));
        QCOMPARE(TextOf(*group.r1), WithOtherSeparator("4", "7"));
        QCOMPARE(LabelsOf(group), Labels("Undefined V", "Undefined A"));
    }

    void clearingTheCurrentShowsZero_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<Labels>("before");
        QTest::addColumn<Labels>("after");
        QTest::newRow("group 1") << 0 << Labels(" 4.500 V", " 550u A")
                                 << Labels(" 5.000 V", " 500u A");
        QTest::newRow("group 2") << 1 << Labels(" 9.000 V", "-800u A")
                                 << Labels(" 5.000 V", " Undefined A");
    }
    void clearingTheCurrentShowsZero() {
        QFETCH(int, index);
        QFETCH(Labels, before);
        QFETCH(Labels, after);
        FormFixture fixture;
        const DividerCalculatorControls group = fixture.form.TSDelic2->DividerCalculators()[index];
        Fill(group, "10", "10", "10", "100");
        QCOMPARE(LabelsOf(group), before);
        Retype(*group.current, "");
        QCOMPARE(TextOf(*group.current), QString("0"));
        QCOMPARE(LabelsOf(group), after);
    }

    void changingOnlyAUnitRecomputes() {
        FormFixture fixture;
        const DividerCalculatorControls group = fixture.form.TSDelic2->DividerCalculators()[0];
        Fill(group, "10", "10", "10", "0");
        QCOMPARE(LabelsOf(group), Labels(" 5.000 V", " 500u A"));
        PickItem(*group.r1Unit, 2);
        QCOMPARE(LabelsOf(group), Labels(" 0.010 V", " 999n A"));
    }

    // A wrong or missing binding shows as a group that does not update, or as another that does.
    void everyInputControlUpdatesItsOwnGroupOnly() {
        FormFixture fixture;
        const auto groups = fixture.form.TSDelic2->DividerCalculators();
        for (const DividerCalculatorControls& group : groups) Fill(group, "5", "10", "10", "0");
        for (std::size_t changed = 0; changed < groups.size(); ++changed) {
            const DividerCalculatorControls& group = groups[changed];
            const auto change = [&](auto&& action) {
                for (const DividerCalculatorControls& each : groups) {
                    each.voltageResult->SetText("-");
                    each.currentResult->SetText("-");
                }
                action();
                for (std::size_t other = 0; other < groups.size(); ++other) {
                    const bool updated = LabelsOf(groups[other]).first != "-";
                    QVERIFY2(updated == (other == changed),
                             qPrintable(QString("group %1").arg(other + 1)));
                }
            };
            for (EditField* field : {group.voltage, group.r1, group.r2, group.current}) {
                change([field] { field->SetText(field->Text() + "0"); });
            }
            for (DropDownList* list : {group.r1Unit, group.r2Unit, group.currentUnit}) {
                change([list] { PickItem(*list, (list->ItemIndex() + 1) % list->count()); });
            }
        }
    }

    void r2ZeroReportsTheErrorAndKeepsTheLabels_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("voltage");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("error");
        QTest::newRow("group 1") << 0 << "10"
                                 << "0"
                                 << "Neplatná početní operace";
        QTest::newRow("group 2 with Iin") << 1 << "10"
                                          << "100"
                                          << "Dělení nulou";
        QTest::newRow("group 3") << 2 << "4"
                                 << "0"
                                 << "Dělení nulou";
        QTest::newRow("group 4 with Iin") << 3 << "4"
                                          << "550"
                                          << "Dělení nulou";
        QTest::newRow("group 4 without Iin") << 3 << "4"
                                             << "0"
                                             << "Dělení nulou";
    }
    void r2ZeroReportsTheErrorAndKeepsTheLabels() {
        QFETCH(int, index);
        QFETCH(QString, voltage);
        QFETCH(QString, current);
        QFETCH(QString, error);
        FormFixture fixture;
        const DividerCalculatorControls group = fixture.form.TSDelic2->DividerCalculators()[index];
        Fill(group, voltage, "10", "10", current);
        const Labels before = LabelsOf(group);
        QVERIFY(before.first != "Undefined V");

        Retype(*group.r2, "0");
        const auto shown = fixture.TakeMessages();
        QCOMPARE(shown.size(), std::size_t{1});
        QCOMPARE(QString::fromStdString(shown[0].caption), QString("Ohmira"));
        QCOMPARE(QString::fromStdString(shown[0].text), error);
        QCOMPARE(LabelsOf(group), before);

        PickItem(*group.r2Unit, 2);
        QCOMPARE(fixture.TakeMessages().size(), std::size_t{1});
        Retype(*group.r2, "10");
        PickItem(*group.r2Unit, 1);
        QCOMPARE(LabelsOf(group), before);
    }

    void zeroIinAndR2ZeroIsNoErrorInGroup2() {
        FormFixture fixture;
        const DividerCalculatorControls group = fixture.form.TSDelic2->DividerCalculators()[1];
        Fill(group, "10", "10", "10", "0");
        Retype(*group.r2, "0");
        QCOMPARE(LabelsOf(group), Labels(" 0.000 V", " Undefined A"));
    }

    // Typing the voltage repairs R1 and R2. Each write-back runs a nested update; the spy on R1,
    // connected after the window's own binding, sees the labels that the nested update left.
    void aRepairedTextReentersOnceAndEndsWithTheSameResult() {
        FormFixture fixture;
        const DividerCalculatorControls group = fixture.form.TSDelic2->DividerCalculators()[0];
        Fill(group, "", WithOtherSeparator("4", "7"), WithOtherSeparator("2", "2"), "0");
        QCOMPARE(TextOf(*group.r1), WithOtherSeparator("4", "7"));
        QSignalSpy r1Changes(group.r1, &EditField::Changed);
        QSignalSpy r2Changes(group.r2, &EditField::Changed);
        QSignalSpy currentChanges(group.current, &EditField::Changed);
        Labels nested;
        QObject::connect(group.r1, &EditField::Changed, [&] { nested = LabelsOf(group); });

        QTest::keyClicks(group.voltage, "9");

        QCOMPARE(group.r1->Text(), WithSeparator("4", "7"));
        QCOMPARE(group.r2->Text(), WithSeparator("2", "2"));
        QCOMPARE(r1Changes.count(), 1);
        QCOMPARE(r2Changes.count(), 1);
        QCOMPARE(currentChanges.count(), 0);
        QCOMPARE(nested, Labels(" 2.870 V", " 1m30 A"));
        QCOMPARE(LabelsOf(group), nested);
    }

    // The outer update ends with its nested one: the user sees one report.
    void anErrorInANestedUpdateIsReportedOnce() {
        FormFixture fixture;
        const DividerCalculatorControls group = fixture.form.TSDelic2->DividerCalculators()[2];
        Fill(group, "", "10", WithOtherSeparator("0", "0"), "");
        QTest::keyClicks(group.voltage, "5");
        const auto shown = fixture.TakeMessages();
        QCOMPARE(shown.size(), std::size_t{1});
        QCOMPARE(QString::fromStdString(shown[0].text), QString("Dělení nulou"));
        QCOMPARE(group.r2->Text(), WithSeparator("0", "0"));
        QCOMPARE(TextOf(*group.current), QString("0"));
        QCOMPARE(LabelsOf(group), Labels("Undefined V", "Undefined A"));
    }
};

OHMIRA_WIDGET_TEST_MAIN(DividerCalcFormTest)

#include "divider_calc_form_test.moc"
