// Random use of the whole window: thousands of actions a user could take, with hostile texts
// typed into every field of every tab. After each action the window must still be one the user
// can work with: enabled, no search text left in a status label, every grid at least a header
// and a row with no "inf" or "nan" and no half-written row, every calculator showing a result
// or its "Undefined" texts, and only the program's own messages shown. Where an action changed
// a result grid or the tolerance tab, and for every calculator, what the window shows must also
// be what the plain computation makes of the fields the window shows now.
//
// A run is reproducible: it prints its seed, OHMIRA_MONKEY_SEED repeats it and
// OHMIRA_MONKEY_ACTIONS sets its length.

#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "combination_inputs.h"
#include "combination_run.h"
#include "divider_calc_update.h"
#include "divider_tab.h"
#include "floating_point.h"
#include "form_fixture.h"
#include "network_run.h"
#include "network_tab.h"
#include "number_entry.h"
#include "own_values.h"
#include "shown_text.h"
#include "tolerance_tab.h"
#include "tolerance_update.h"
#include "yield_run.h"
#include "yield_tab.h"

namespace {

constexpr unsigned DefaultSeed = 20240611;
constexpr int DefaultActions = 4000;

unsigned long EnvironmentNumber(const char* name, unsigned long fallback) {
    const char* text = std::getenv(name);
    return text != nullptr && *text != '\0' ? std::strtoul(text, nullptr, 10) : fallback;
}

// What users type, paste or leave behind.
std::vector<QString> HostileTexts() {
    std::vector<QString> texts{
        "",         " ",        "   ",    "0",     "-0",     "+0,0",   "1.000,5", "1,000.5",
        "1e400",    "-1e400",   "1e-400", "1e308", "-1e308", "1e-308", "5e-324",  "--5",
        "+-5",      "∞",        "-∞",     "inf",   "nan",    "NaN",    "0x10",    "\t5",
        " 5 ",      "4,7",      "4.7",    ",",     ".",      ",,",     "1,5",     "0,001",
        "0.01",     "0.009",    "100",    "101",   "1e8",    "9.88",   "12",      "5",
        "10",       "4k7",      "e5",     "1e",    "½",      "2,2",    "-12.5",   "1000000",
        "99999999", "0.0000001"};
    texts.push_back(QString("Odpor 4,7 kΩ a napětí 12 V; viz tabulka 1.2, řádek 3. ").repeated(12));
    texts.push_back(QString(10000, '7'));
    texts.push_back("0," + QString(9998, '1'));
    texts.push_back("1" + QString(400, '0'));
    return texts;
}

// A number as someone might type one: a sign, digits around either separator, an exponent.
QString RandomNumberText(std::mt19937& random) {
    std::uniform_int_distribution<int> digit(0, 9), count(0, 4), coin(0, 3), exponent(-40, 40);
    QString text;
    if (coin(random) == 0) text += "-";
    for (int i = count(random); i >= 0; --i) text += QChar('0' + digit(random));
    if (coin(random) != 0) {
        text += coin(random) < 2 ? "," : ".";
        for (int i = count(random); i > 0; --i) text += QChar('0' + digit(random));
    }
    if (coin(random) == 0) text += "e" + QString::number(exponent(random));
    return text;
}

// The files that the network tab's file dialog "chooses", by name and content: one it uses and
// some it refuses; a name without content is missing, and an empty name is a cancelled dialog.
const std::vector<std::pair<std::string, std::string>> OwnValueFiles{
    {"hodnoty.txt", "# zásuvka\n10 22;47 4k7\n1M 0R47\n"},
    {"radek.txt", "10\nabc 4k7\n"},
    {"nula.txt", "10 0\n"},
    {"komentar.txt", "# nic\n\n"},
    {"chybi.txt", ""},
    {"", ""},
};

// The item weights of a series list: the large series are slow searches under the sanitizers,
// and so are four parts of the network tab.
const std::vector<int> SeriesWeights{30, 30, 20, 10, 6, 4, 10};
const std::vector<int> PartWeights{20, 30, 30, 10};

std::string FaultText(double (*compute)()) {
    try {
        CheckedArithmetic(compute);
    } catch (const ArithmeticError& fault) {
        return fault.what();
    }
    return {};
}

volatile double Zero = 0;
volatile double Huge = 1e308;

// Every message box the window may show, as (caption, text), taken from the code that shows
// them rather than typed again.
std::set<std::pair<std::string, std::string>> KnownMessages() {
    const std::vector<std::string> faults{FaultText([] { return 1 / Zero; }),
                                          FaultText([] { return Huge * Huge; }),
                                          FaultText([] { return Zero / Zero; })};
    std::set<std::pair<std::string, std::string>> known;
    for (const std::string& fault : faults)
        known.emplace("Ohmira", fault);  // an error no handler catches

    const auto combinationMessage = [](std::string value, std::string fixed) {
        const CombinationReading reading =
            ReadCombinationInputs({std::move(value), 0, std::move(fixed), 0, 1, true}, '.');
        return std::get<Message>(reading.outcome).text;
    };
    known.emplace("Chyba", combinationMessage("x", "1"));
    known.emplace("Chyba", combinationMessage("0", "1"));
    known.emplace("Chyba", combinationMessage("1", "0"));

    known.emplace("Chyba", std::string(DividerNotANumberMessage));
    known.emplace("Chyba", std::string(DividerCurrentLimitMessage));
    DividerTabState state;
    DividerDesignSteps unwatched;
    const std::string divisionByZero =
        std::get<Message>(RunDividerDesign({"10", "0", "", "", ""},
                                           {0, DividerMode::NothingGiven, 1, 4, 2}, '.', state,
                                           unwatched))
            .text;
    const std::string faultStart =
        divisionByZero.substr(0, divisionByZero.size() - faults[0].size() - 1);
    for (const std::string& fault : faults) known.emplace("Chyba", faultStart + fault + ".");
    for (const ExactFinding finding : {ExactFinding::NotFound, ExactFinding::NotPositive}) {
        state.exactFinding = finding;
        known.emplace("Chyba", std::get<Message>(ComposeExactResistance(state)).text);
    }

    for (const std::string_view message :
         {NotANumberMessage, OutOfRangeMessage, ExcludedNotANumberMessage, NothingLeftMessage})
        known.emplace("Chyba", std::string(message));
    // Every message of the yield tab: each field of each circuit not read, or out of range.
    const auto yieldMessage = [&known](int circuit, const std::function<void(YieldTexts&)>& typed) {
        YieldFields fields{
            {"5", "1", "1", "1", "1k", "1", "1", "2", "", ""}, {}, std::nullopt, 100};
        fields.choices.circuit = circuit;
        typed(fields.texts);
        const auto reading = ReadYieldInputs(fields, '.');
        if (const auto* message = std::get_if<Message>(&reading.outcome))
            known.emplace("Chyba", message->text);
    };
    using Field = std::string YieldTexts::*;
    for (int circuit = 0; circuit < static_cast<int>(CircuitCount); ++circuit) {
        for (const Field field :
             {&YieldTexts::source, &YieldTexts::sourceTolerance, &YieldTexts::current,
              &YieldTexts::currentTolerance, &YieldTexts::load, &YieldTexts::loadTolerance,
              &YieldTexts::windowLow, &YieldTexts::windowHigh, &YieldTexts::i1Low,
              &YieldTexts::i1High}) {
            for (const char* text : {"x", "101", "-1", "0"})
                yieldMessage(circuit, [&](YieldTexts& t) { t.*field = text; });
        }
        yieldMessage(circuit, [](YieldTexts& t) {
            t.i1Low = "2";
            t.i1High = "1";
        });
    }
    for (const auto& [name, content] : OwnValueFiles) {
        const auto read = ReadOwnValues(content);
        if (const auto* message = std::get_if<Message>(&read))
            known.emplace("Chyba", message->text);
        const auto missing = ReadFileText("/nonexistent/" + name, name);
        known.emplace("Chyba", std::get<Message>(missing).text);
    }
    return known;
}

const QRegularExpression VoltageLabel(R"(^ -?\d+\.\d{3} V$)");
const QRegularExpression CurrentLabel(R"(^([ -]\d+[numA]\d*|-?Inf) A$)");

// A row of a result grid is written whole: all empty (before the first search), all "NA", or
// every cell holding a value.
bool IsWholeRow(const StringGrid& grid, int row) {
    int empty = 0, na = 0;
    for (int column = 0; column < grid.ColumnCount(); ++column) {
        const std::string cell = grid.Cell(column, row);
        empty += cell.empty();
        na += cell == "NA";
    }
    return empty == 0 ? (na == 0 || na == grid.ColumnCount()) : empty == grid.ColumnCount();
}

// Whether a calculator's labels are those of its present fields and units, as the update computes
// them; after a floating-point fault the labels keep older texts, so that case is not compared.
bool ShowsPresentInputs(std::size_t index, const DividerCalculatorControls& group) {
    const DividerCalcTexts texts{group.voltage->Text(), group.r1->Text(), group.r2->Text(),
                                 group.current->Text()};
    const DividerCalcUnits units{group.r1Unit->ItemIndex(), group.r2Unit->ItemIndex(),
                                 group.currentUnit->ItemIndex()};
    try {
        const DividerCalcUpdate update =
            UpdateDividerCalc(DividerCalcGroups[index], texts, units, SystemDecimalSeparator());
        return update.labels ==
               DividerCalcLabels{group.voltageResult->Text(), group.currentResult->Text()};
    } catch (const ArithmeticError&) {
        return true;
    }
}

TextGrid GridTexts(const StringGrid& grid) {
    TextGrid texts(grid.RowCount(), TextRow(grid.ColumnCount()));
    for (int row = 0; row < grid.RowCount(); ++row) {
        for (int column = 0; column < grid.ColumnCount(); ++column)
            texts[row][column] = grid.Cell(column, row);
    }
    return texts;
}

NetworkTab& NetworkTabOf(const TForm1& form) { return *form.findChild<NetworkTab*>(); }
YieldTab& YieldTabOf(const TForm1& form) { return *form.findChild<YieldTab*>(); }

// The texts of the four result grids, to tell whether an action ran a search.
struct ResultGrids {
    TextGrid series, parallel, divider, network, yield;
    explicit ResultGrids(const TForm1& form)
        : series(GridTexts(*form.TSKombinace->SGSeriove)),
          parallel(GridTexts(*form.TSKombinace->SGParalelni)),
          divider(GridTexts(*form.TSDelic->SGDelic)),
          network(GridTexts(*NetworkTabOf(form).SGSite)),
          yield(GridTexts(*YieldTabOf(form).SGVyt)) {}
};

// Whether the combination grids show what a search of the tab's present fields shows.
bool CombinationGridsMatchFields(const TForm1& form) {
    static CombinationLists lists;
    const CombinationFields fields{
        form.TSKombinace->EHodnota->Text(),    form.TSKombinace->CBNasobitel->ItemIndex(),
        form.TSKombinace->EHodnota2->Text(),   form.TSKombinace->CBNasobitel2->ItemIndex(),
        form.TSKombinace->CBRady->ItemIndex(), form.TSKombinace->CBKombinacePevny->isChecked()};
    CombinationSteps unwatched;
    const auto outcome = RunCombinationSearch(fields, SystemDecimalSeparator(), lists, unwatched);
    const auto* grids = ResultOf(outcome);
    return grids != nullptr && grids->series == GridTexts(*form.TSKombinace->SGSeriove) &&
           grids->parallel == GridTexts(*form.TSKombinace->SGParalelni);
}

// Whether the divider grid shows what a design from the tab's present fields shows.
bool DividerGridMatchesFields(const TForm1& form) {
    static DividerTabState state;
    const DividerFieldTexts typed{form.TSDelic->EDelicUIN->Text(), form.TSDelic->EDelicUOUT->Text(),
                                  form.TSDelic->EDelicParametr->Text(),
                                  form.TSDelic->EDelicIOUT->Text(),
                                  form.TSDelic->EDelicProud->Text()};
    const DividerChoices choices{
        form.TSDelic->CBDRady->ItemIndex(), DividerModeOf(form.TSDelic->CBDelicZadane->ItemIndex()),
        form.TSDelic->CBDNasobitel->ItemIndex(), form.TSDelic->CBDParametrDekada->ItemIndex(),
        form.TSDelic->CBDelicProudNasobitel->ItemIndex()};
    DividerDesignSteps unwatched;
    const auto outcome =
        RunDividerDesign(typed, choices, SystemDecimalSeparator(), state, unwatched);
    const auto* shown = ResultOf(outcome);
    return shown && shown->grid == GridTexts(*form.TSDelic->SGDelic);
}

// Whether the network grid shows what a search of the tab's present fields shows.
bool NetworkGridMatchesFields(const TForm1& form) {
    static NetworkWorkspace workspace;
    const NetworkTab& tab = NetworkTabOf(form);
    NetworkSteps unwatched;
    const auto outcome =
        RunNetworkSearch(tab.Fields(), SystemDecimalSeparator(), workspace, unwatched);
    const auto* answer = ResultOf(outcome);
    return answer && answer->grid == GridTexts(*tab.SGSite);
}

// Whether the yield grid shows what a search of the tab's present fields shows.
bool YieldGridMatchesFields(const TForm1& form) {
    const YieldTab& tab = YieldTabOf(form);
    YieldSteps unwatched;
    const auto outcome = RunYieldSearch(tab.Fields(), SystemDecimalSeparator(), unwatched);
    const auto* view = ResultOf(outcome);
    return view != nullptr && view->grid == GridTexts(*tab.SGVyt);
}

// What the tolerance tab holds and shows, to tell whether an action changed it.
struct ToleranceShown {
    ToleranceTexts texts;
    ToleranceChoices choices;
    ToleranceView view;

    explicit ToleranceShown(const ToleranceTab& tab)
        : texts{tab.EUin->Text(),       tab.EUinTolerance->Text(),
                tab.ER1->Text(),        tab.ER1Tolerance->Text(),
                tab.ER2->Text(),        tab.ER2Tolerance->Text(),
                tab.EIout->Text(),      tab.EIoutTolerance->Text(),
                tab.EWindowLow->Text(), tab.EWindowHigh->Text(),
                tab.ELoad->Text(),      tab.ELoadTolerance->Text()},
          choices{tab.CBR1Unit->ItemIndex(),   tab.CBR2Unit->ItemIndex(),
                  tab.CBIoutUnit->ItemIndex(), tab.CBDistribution->ItemIndex(),
                  tab.CBCircuit->ItemIndex(),  tab.CBLoadUnit->ItemIndex()},
          view{GridTexts(*tab.SGTolerance),
               tab.LblShare->Text().empty() ? std::nullopt : std::optional(tab.LblShare->Text()),
               tab.LblMessage->text().toStdString()} {}

    bool operator==(const ToleranceShown& other) const {
        return texts == other.texts && choices.r1Unit == other.choices.r1Unit &&
               choices.r2Unit == other.choices.r2Unit &&
               choices.ioutUnit == other.choices.ioutUnit &&
               choices.distribution == other.choices.distribution &&
               choices.circuit == other.choices.circuit &&
               choices.loadUnit == other.choices.loadUnit && view.grid == other.view.grid &&
               view.windowShare == other.view.windowShare && view.message == other.view.message;
    }
};

// Whether the tolerance tab shows what the update of its present fields and lists shows.
bool ToleranceTabMatchesFields(const ToleranceShown& shown) {
    static std::vector<double> samples;
    const ToleranceView plain = ToleranceViewOf(
        UpdateTolerances(shown.texts, shown.choices, SystemDecimalSeparator(), {}, samples));
    return plain.grid == shown.view.grid && plain.windowShare == shown.view.windowShare &&
           plain.message == shown.view.message;
}

}  // namespace

class MonkeyTest : public QObject {
    Q_OBJECT

  private slots:
    void randomUseKeepsTheWindowUsable();

  private:
    void Act();
    void TypeInto(EditField& field);
    void Pick(DropDownList& list);
    void ChooseOwnValueFiles(QTemporaryDir& folder);
    QString CheckWindow();
    QString CheckSearchResults(const ResultGrids& before);
    QString CheckTolerance(const ToleranceShown& before);

    template <typename Control>
    std::vector<Control*> Reachable() const {
        std::vector<Control*> controls;
        for (Control* control : form_->findChildren<Control*>()) {
            // What the user can reach now: on the shown tab, visible and enabled.
            if (control->isVisible() && control->isEnabled()) controls.push_back(control);
        }
        return controls;
    }

    template <typename Item>
    Item Choose(const std::vector<Item>& items) {
        return items[std::uniform_int_distribution<std::size_t>(0, items.size() - 1)(random_)];
    }

    TForm1* form_ = nullptr;
    ToleranceTab* tolerance_ = nullptr;
    FormFixture* fixture_ = nullptr;
    std::mt19937 random_;
    std::vector<QString> hostileTexts_ = HostileTexts();
    std::set<std::pair<std::string, std::string>> knownMessages_ = KnownMessages();
    std::deque<QString> lastActions_;
    std::map<std::string, int> shownMessages_;  // what the run provoked, printed at its end
};

void MonkeyTest::randomUseKeepsTheWindowUsable() {
    const auto seed = static_cast<unsigned>(EnvironmentNumber("OHMIRA_MONKEY_SEED", DefaultSeed));
    const auto actions = EnvironmentNumber("OHMIRA_MONKEY_ACTIONS", DefaultActions);
    qInfo("monkey seed %u, %lu actions (OHMIRA_MONKEY_SEED repeats a run)", seed, actions);
    random_.seed(seed);

    FormFixture fixture;
    fixture_ = &fixture;
    form_ = &fixture.form;
    QTemporaryDir folder;
    ChooseOwnValueFiles(folder);
    tolerance_ = form_->findChild<ToleranceTab*>();
    QVERIFY(tolerance_ != nullptr);
    // A divider that reads, so that the tolerance tab's lists and tolerances act on numbers.
    for (EditField* field : {tolerance_->EUin, tolerance_->ER1, tolerance_->ER2})
        field->SetText("10");
    for (unsigned long action = 0; action < actions; ++action) {
        const ResultGrids before(*form_);
        const ToleranceShown toleranceBefore(*tolerance_);
        Act();
        QString fault = CheckWindow();
        if (fault.isEmpty()) fault = CheckSearchResults(before);
        if (fault.isEmpty()) fault = CheckTolerance(toleranceBefore);
        if (!fault.isEmpty()) {
            QStringList recent(lastActions_.begin(), lastActions_.end());
            const QString report = QString("after action %1 of seed %2: %3\nlast actions:\n  %4")
                                       .arg(action)
                                       .arg(seed)
                                       .arg(fault, recent.join("\n  "));
            QFAIL(qPrintable(report));
        }
    }
    for (const auto& [text, count] : shownMessages_) qInfo("%5d x %s", count, text.c_str());
}

void MonkeyTest::Act() {
    enum Kind { TypeText, PressEnter, PickListItem, TickBox, PressButton, SwitchTab };
    static const std::vector<int> weights{45, 10, 20, 4, 8, 13};
    const auto kind =
        static_cast<Kind>(std::discrete_distribution<int>(weights.begin(), weights.end())(random_));
    const auto fields = Reachable<EditField>();
    const auto lists = Reachable<DropDownList>();
    const auto boxes = Reachable<QCheckBox>();
    const auto buttons = Reachable<QPushButton>();

    if (kind == TypeText && !fields.empty()) {
        TypeInto(*Choose(fields));
    } else if (kind == PressEnter && !fields.empty()) {
        EditField* field = Choose(fields);
        lastActions_.push_back("Enter in " + field->objectName());
        QTest::keyClick(field, Qt::Key_Return);
    } else if (kind == PickListItem && !lists.empty()) {
        Pick(*Choose(lists));
    } else if (kind == TickBox && !boxes.empty()) {
        QCheckBox* box = Choose(boxes);
        lastActions_.push_back("click " + box->objectName());
        box->click();
    } else if (kind == PressButton && !buttons.empty()) {
        QPushButton* button = Choose(buttons);
        lastActions_.push_back("click " + button->objectName());
        button->click();
    } else {
        const int page =
            std::uniform_int_distribution<int>(0, form_->PageControl1->count() - 1)(random_);
        lastActions_.push_back(QString("tab %1").arg(page));
        form_->PageControl1->setCurrentIndex(page);
    }
    if (lastActions_.size() > 8) lastActions_.pop_front();
}

void MonkeyTest::TypeInto(EditField& field) {
    std::uniform_int_distribution<int> way(0, 9);
    const QString text = way(random_) < 5 ? RandomNumberText(random_) : Choose(hostileTexts_);
    // QTest types only ASCII key by key; other texts arrive as pasted.
    const bool ascii = std::all_of(text.begin(), text.end(), [](QChar c) {
        return c.unicode() >= 0x20 && c.unicode() < 0x7f;
    });
    const int how = ascii ? way(random_) : way(random_) % 8;
    lastActions_.push_back(QString("type into %1 (%2): \"%3\"")
                               .arg(field.objectName(),
                                    how < 6   ? "replace"
                                    : how < 8 ? "append"
                                              : "keys",
                                    text.left(40)));
    if (how < 6) {
        field.selectAll();
        field.insert(text);  // as pasted over the selection
    } else if (how < 8) {
        field.end(false);
        field.insert(text);
    } else {
        field.setFocus();
        QTest::keyClicks(&field, text.left(12));  // key by key, each keystroke a change
    }
}

// The network tab's file dialog picks one of OwnValueFiles at random.
void MonkeyTest::ChooseOwnValueFiles(QTemporaryDir& folder) {
    for (const auto& [name, content] : OwnValueFiles) {
        if (!content.empty())
            std::ofstream(QDir(folder.path()).filePath(QString::fromStdString(name)).toStdString())
                << content;
    }
    const auto choose = [this, &folder] {
        const std::string name = Choose(OwnValueFiles).first;
        lastActions_.push_back("choose file \"" + QString::fromStdString(name) + "\"");
        if (name.empty()) return std::string();
        return QDir(folder.path()).filePath(QString::fromStdString(name)).toStdString();
    };
    NetworkTabOf(*form_).ChooseValuesFile = choose;
    YieldTabOf(*form_).ChooseValuesFile = choose;
}

void MonkeyTest::Pick(DropDownList& list) {
    const NetworkTab& network = NetworkTabOf(*form_);
    const bool seriesList = &list == form_->TSKombinace->CBRady ||
                            &list == form_->TSDelic->CBDRady || &list == network.CBSiteRada ||
                            &list == YieldTabOf(*form_).CBVytRada;
    std::vector<int> weights = seriesList ? SeriesWeights
                               : &list == network.CBSiteSoucastek
                                   ? PartWeights
                                   : std::vector<int>(list.count(), 1);
    weights.resize(list.count(), 1);
    const int index = std::discrete_distribution<int>(weights.begin(), weights.end())(random_);
    lastActions_.push_back(QString("pick %1 in %2").arg(index).arg(list.objectName()));
    PickItem(list, index);
}

QString MonkeyTest::CheckWindow() {
    for (const ShownMessage& message : fixture_->TakeMessages()) {
        ++shownMessages_[message.text];
        if (!knownMessages_.contains({message.caption, message.text})) {
            return QString("unknown message box [%1] %2")
                .arg(QString::fromStdString(message.caption), QString::fromStdString(message.text));
        }
    }
    if (!form_->isEnabled()) return "the window is left disabled";
    const NetworkTab& network = NetworkTabOf(*form_);
    for (const TextLabel* status :
         {form_->TSKombinace->LblStatusPopis, form_->TSDelic->LblDStatusPopis,
          network.LblSiteStatus, YieldTabOf(*form_).LblVytStatus}) {
        // A stage's text ends in "..."; after a search, the label is empty or tells why counts
        // of parts show no rows.
        if (status->text().endsWith("...")) return "a status label still shows " + status->text();
    }
    for (const StringGrid* grid : {form_->TSKombinace->SGSeriove, form_->TSKombinace->SGParalelni,
                                   form_->TSDelic->SGDelic, network.SGSite}) {
        if (grid->RowCount() < 2) return grid->objectName() + " has fewer than two rows";
        for (int row = 1; row < grid->RowCount(); ++row) {
            if (!IsWholeRow(*grid, row))
                return QString("%1 shows a half-written row %2").arg(grid->objectName()).arg(row);
        }
    }
    for (const StringGrid* grid :
         {form_->TSKombinace->SGSeriove, form_->TSKombinace->SGParalelni, form_->TSDelic->SGDelic,
          form_->TabSheet1->SGRady, network.SGSite, tolerance_->SGTolerance,
          YieldTabOf(*form_).SGVyt}) {
        for (int row = 0; row < grid->RowCount(); ++row) {
            for (int column = 0; column < grid->ColumnCount(); ++column) {
                const std::string cell = grid->Cell(column, row);
                if (ShowsNonFiniteNumber(cell)) {
                    return QString("%1 shows \"%2\"")
                        .arg(grid->objectName(), QString::fromStdString(cell));
                }
            }
        }
    }
    const auto calculators = form_->TSDelic2->DividerCalculators();
    for (std::size_t index = 0; index < calculators.size(); ++index) {
        const DividerCalculatorControls& group = calculators[index];
        const QString voltage = QString::fromStdString(group.voltageResult->Text());
        const QString current = QString::fromStdString(group.currentResult->Text());
        const bool undefined = voltage == "Undefined V" && current == "Undefined A";
        const bool result = VoltageLabel.match(voltage).hasMatch() &&
                            (CurrentLabel.match(current).hasMatch() || current == " Undefined A");
        if (!undefined && !result) {
            return QString("%1 shows \"%2\" and \"%3\"")
                .arg(group.box->objectName(), voltage, current);
        }
        if (!ShowsPresentInputs(index, group)) {
            return QString("%1 shows \"%2\" and \"%3\", not the result of its fields")
                .arg(group.box->objectName(), voltage, current);
        }
    }
    return {};
}

// A grid that an action changed shows the whole result of the search of the present fields.
QString MonkeyTest::CheckSearchResults(const ResultGrids& before) {
    const ResultGrids after(*form_);
    if ((after.series != before.series || after.parallel != before.parallel) &&
        !CombinationGridsMatchFields(*form_)) {
        return "the combination grids do not show the search of the present fields";
    }
    if (after.divider != before.divider && !DividerGridMatchesFields(*form_)) {
        return "SGDelic does not show the design of the present fields";
    }
    if (after.network != before.network && !NetworkGridMatchesFields(*form_)) {
        return "SGSite does not show the search of the present fields";
    }
    if (after.yield != before.yield && !YieldGridMatchesFields(*form_)) {
        return "SGVyt does not show the search of the present fields";
    }
    return {};
}

// The tolerance tab, where an action changed its fields, lists or texts, shows the update of
// what its fields and lists hold now.
QString MonkeyTest::CheckTolerance(const ToleranceShown& before) {
    const ToleranceShown after(*tolerance_);
    if (after == before) return {};
    if (after.view.windowShare && ShowsNonFiniteNumber(*after.view.windowShare))
        return "the tolerance tab shows " + QString::fromStdString(*after.view.windowShare);
    if (!ToleranceTabMatchesFields(after))
        return "the tolerance tab does not show the update of its present fields";
    return {};
}

OHMIRA_WIDGET_TEST_MAIN(MonkeyTest)

#include "monkey_test.moc"
