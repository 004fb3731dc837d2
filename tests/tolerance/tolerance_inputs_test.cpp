#include "tolerance_inputs.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>

#include "case_name.h"

// Quotes each text, so that empty fields and blanks can be told apart in a failed comparison.
void PrintTo(const ToleranceTexts& t, std::ostream* out) {
    *out << '"' << t.uin << "\" \"" << t.uinTolerance << "\" \"" << t.r1 << "\" \"" << t.r1Tolerance
         << "\" \"" << t.r2 << "\" \"" << t.r2Tolerance << "\" \"" << t.iout << "\" \""
         << t.ioutTolerance << "\" \"" << t.windowLow << "\" \"" << t.windowHigh << '"';
}

namespace {

// Positions in the resistor unit lists: factors of 1, 1000 and 1000000.
constexpr int R = 0, k = 1, M = 2;
// Positions in the load current's unit list, from nanoamperes to amperes.
constexpr int n = 0, u = 1, m = 2, A = 3;
// Positions in the distribution list, not the Distribution values that a reading returns.
constexpr int Normal = 0, Uniform = 1;

// The 12 V / 5 V / 100 uA design of E12 (68 k over 1.8 M) with 10 % resistors.
ToleranceTexts Design() { return {"12", "0", "68", "10", "1.8", "10", "100", "0", "", ""}; }
// R1 in kilohms, R2 in megohms and IOUT in microamperes, the units in which the texts of Design()
// are meant.
const ToleranceChoices ShownDesigns{k, M, u, Normal};

// Starts from a fresh Design() each time, so a row states just the fields it changes and no row
// affects another.
ToleranceTexts With(std::function<void(ToleranceTexts&)> change) {
    ToleranceTexts texts = Design();
    change(texts);
    return texts;
}

// Undefined is an outcome of SilentEnd, Refused one of Message, and Read one that holds
// ToleranceInputs.
enum class Ends { Undefined, Refused, Read };

// The divider's inputs as read, in the order of its fields.
struct DividerRead {
    Toleranced uin, r1, r2, iout;
};

struct ReadCase {
    const char* name;
    ToleranceTexts typed;
    char separator = '.';
    Ends ends = Ends::Read;
    std::string message = {};  // when refused
    DividerRead read{};        // when read
    WindowState window = WindowState::None;
};

const std::string UinTolerance = "Tolerance UIN musí být alespoň 0 % a méně než 100 %.";
const DividerRead DesignRead{{12, 0}, {68000, 0.1}, {1800000, 0.1}, {0.0001, 0}};

const ReadCase ReadCases[] = {
    {"TheDesign", Design(), '.', Ends::Read, "", DesignRead},
    {"CommaOnAPointSystem",
     With([](auto& t) {
         // Both texts use the separator the system does not: 1,8 M must still read as 1800000 and
         // 2,5 % as 0.025.
         t.r2 = "1,8";
         t.uinTolerance = "2,5";
     }),
     '.',
     Ends::Read,
     "",
     {{12, 0.025}, {68000, 0.1}, {1800000, 0.1}, {0.0001, 0}}},
    {"NegativeInputAndLoadAndZeroTolerances",
     With([](auto& t) {
         t.uin = "-5";
         t.iout = "-2,5";
         // Negative zero compares equal to 0, so it passes the lower bound of a tolerance.
         t.r1Tolerance = "-0";
     }),
     ',',
     Ends::Read,
     "",
     {{-5, 0}, {68000, 0}, {1800000, 0.1}, {-0.0000025, 0}}},
    {"ToleranceJustBelow100",
     With([](auto& t) { t.ioutTolerance = "99.999"; }),
     '.',
     Ends::Read,
     "",
     {{12, 0}, {68000, 0.1}, {1800000, 0.1}, {0.0001, 0.99999}}},
    {"WholeWindow", With([](auto& t) {
         // Equal ends make a valid window; a refusal needs the lower end to be above the upper
         // one.
         t.windowLow = "4.5";
         t.windowHigh = "4.5";
     }),
     '.', Ends::Read, "", DesignRead, WindowState::Given},
    {"HalfTypedWindow", With([](auto& t) { t.windowLow = "4.5"; }), '.', Ends::Read, "", DesignRead,
     WindowState::Unread},
    {"UnreadableWindow", With([](auto& t) {
         // An unreadable window does not stop the reading as an unreadable UIN does: the divider's
         // values still come back, with the window marked Unread.
         t.windowLow = "4.5";
         t.windowHigh = "x";
     }),
     '.', Ends::Read, "", DesignRead, WindowState::Unread},

    {"EmptyUin", With([](auto& t) { t.uin = ""; }), '.', Ends::Undefined},
    {"EmptyTolerance", With([](auto& t) { t.r2Tolerance = ""; }), '.', Ends::Undefined},
    {"EmptyLoad", With([](auto& t) { t.iout = ""; }), '.', Ends::Undefined},
    {"NotANumber", With([](auto& t) { t.r1 = "6m8"; }), '.', Ends::Undefined},
    {"BlanksOnly", With([](auto& t) { t.ioutTolerance = " "; }), '.', Ends::Undefined},
    {"ValueTimesUnitBeyondDoubles", With([](auto& t) { t.r2 = "1e303"; }), '.', Ends::Undefined},
    {"UndefinedBeforeAnyMessage", With([](auto& t) {
         t.r1 = "0";
         t.uin = "?";
     }),
     '.', Ends::Undefined},

    {"R1Zero", With([](auto& t) { t.r1 = "0"; }), '.', Ends::Refused,
     "Odpor R1 musí být větší než 0."},
    {"R2Negative", With([](auto& t) { t.r2 = "-1,8"; }), ',', Ends::Refused,
     "Odpor R2 musí být větší než 0."},
    {"R2Underflows", With([](auto& t) { t.r2 = "1e-400"; }), '.', Ends::Refused,
     "Odpor R2 musí být větší než 0."},
    {"NegativeTolerance", With([](auto& t) { t.uinTolerance = "-0.1"; }), '.', Ends::Refused,
     UinTolerance},
    {"ToleranceOf100", With([](auto& t) { t.r2Tolerance = "100"; }), '.', Ends::Refused,
     "Tolerance R2 musí být alespoň 0 % a méně než 100 %."},
    {"LoadToleranceAbove100", With([](auto& t) { t.ioutTolerance = "100.5"; }), '.', Ends::Refused,
     "Tolerance IOUT musí být od 0 % do 100 %."},
    {"LoadToleranceOf100",
     With([](auto& t) { t.ioutTolerance = "100"; }),
     '.',
     Ends::Read,
     "",
     {{12, 0}, {68000, 0.1}, {1800000, 0.1}, {0.0001, 1}}},
    {"WindowTheWrongWayRound", With([](auto& t) {
         t.windowLow = "5.5";
         t.windowHigh = "4.5";
     }),
     '.', Ends::Refused, "Okno UOUT: hodnota „od“ nesmí být větší než hodnota „do“."},
    {"FirstMessageInFieldOrder", With([](auto& t) {
         t.r1 = "0";
         t.uinTolerance = "100";
         t.windowLow = "2";
         t.windowHigh = "1";
     }),
     '.', Ends::Refused, UinTolerance},
};

class Reading : public testing::TestWithParam<ReadCase> {};

TEST_P(Reading, EndsUndefinedRefusedOrWithTheValuesInVoltsOhmsAmperesAndFractions) {
    const ReadCase& c = GetParam();
    const ToleranceReading reading = ReadToleranceInputs(c.typed, ShownDesigns, c.separator);
    switch (c.ends) {
        case Ends::Undefined:
            EXPECT_TRUE(std::holds_alternative<SilentEnd>(reading.outcome));
            return;
        case Ends::Refused:
            ASSERT_TRUE(std::holds_alternative<Message>(reading.outcome));
            EXPECT_EQ(std::get<Message>(reading.outcome).text, c.message);
            return;
        case Ends::Read:
            break;
    }
    const ToleranceInputs* inputs = ResultOf(reading.outcome);
    ASSERT_NE(inputs, nullptr);
    const auto expect = [](const Toleranced& read, const Toleranced& expected, const char* name) {
        EXPECT_DOUBLE_EQ(read.nominal, expected.nominal) << name;
        EXPECT_DOUBLE_EQ(read.tolerance, expected.tolerance) << name;
    };
    expect(inputs->circuit[Quantity::Source], c.read.uin, "UIN");
    expect(inputs->circuit[Quantity::R1], c.read.r1, "R1");
    expect(inputs->circuit[Quantity::R2], c.read.r2, "R2");
    expect(inputs->circuit[Quantity::Current], c.read.iout, "IOUT");
    EXPECT_EQ(inputs->window.state, c.window);
    EXPECT_EQ(inputs->distribution, Distribution::Normal);
}

INSTANTIATE_TEST_SUITE_P(ToleranceInputs, Reading, testing::ValuesIn(ReadCases),
                         CaseName<ReadCase>);

TEST(ToleranceInputs, EachCircuitReadsItsOwnInputsAndNamesThemInItsMessages) {
    ToleranceChoices choices = ShownDesigns;
    const auto message = [&](const ToleranceTexts& texts) {
        const ToleranceReading reading = ReadToleranceInputs(texts, choices, '.');
        const auto* refused = std::get_if<Message>(&reading.outcome);
        return refused != nullptr ? refused->text : std::string();
    };
    choices.circuit = static_cast<int>(Circuit::Feedback);
    EXPECT_EQ(message(With([](auto& t) { t.uinTolerance = "100"; })),
              "Tolerance VREF musí být alespoň 0 % a méně než 100 %.");
    EXPECT_EQ(message(With([](auto& t) { t.ioutTolerance = "101"; })),
              "Tolerance IFB musí být od 0 % do 100 %.");
    choices.circuit = static_cast<int>(Circuit::Adjust);
    EXPECT_EQ(message(With([](auto& t) { t.ioutTolerance = "-1"; })),
              "Tolerance IADJ musí být od 0 % do 100 %.");

    choices.circuit = static_cast<int>(Circuit::LoadResistor);
    choices.loadUnit = 1;
    // The current's fields play no part; RL is read, a resistor code too.
    ToleranceTexts load = With([](auto& t) {
        t.iout = "";
        t.load = "4k7";
        t.loadTolerance = "20";
    });
    const ToleranceReading reading = ReadToleranceInputs(load, choices, '.');
    const ToleranceInputs* inputs = ResultOf(reading.outcome);
    ASSERT_NE(inputs, nullptr);
    EXPECT_EQ(inputs->circuit.circuit, Circuit::LoadResistor);
    EXPECT_DOUBLE_EQ(inputs->circuit[Quantity::Load].nominal, 4700);
    EXPECT_DOUBLE_EQ(inputs->circuit[Quantity::Load].tolerance, 0.2);
    load.load = "0";
    EXPECT_EQ(message(load), "Odpor RL musí být větší než 0.");
    load.load = "1";
    load.loadTolerance = "100";
    EXPECT_EQ(message(load), "Tolerance RL musí být alespoň 0 % a méně než 100 %.");
    load.load = "";
    EXPECT_TRUE(std::holds_alternative<SilentEnd>(ReadToleranceInputs(load, choices, '.').outcome));
}

TEST(ToleranceInputs, ADesignOfTheYieldTabComesOverWithItsCircuitTolerancesAndWindow) {
    CircuitDesign design;
    design.circuit.circuit = Circuit::Feedback;
    design.circuit[Quantity::Source] = {0.8, 0.01};
    design.circuit[Quantity::Current] = {50e-9, 1};
    design.circuit[Quantity::R1] = {316000, 0.01};
    design.circuit[Quantity::R2] = {102000, 0.01};
    design.distribution = 1;
    design.low = 3.234;
    design.high = 3.366;
    ToleranceTexts texts;
    ToleranceChoices choices;
    TakeOverCircuitDesign(design, ',', texts, choices);
    EXPECT_EQ(choices.circuit, static_cast<int>(Circuit::Feedback));
    EXPECT_EQ(choices.distribution, 1);
    EXPECT_EQ(texts.uin, "0,8");
    EXPECT_EQ(texts.uinTolerance, "1");
    EXPECT_EQ(texts.r1, "316");
    EXPECT_EQ(choices.r1Unit, 1);
    EXPECT_EQ(texts.r2, "102");
    EXPECT_EQ(texts.r1Tolerance, "1");
    EXPECT_EQ(texts.iout, "50");
    EXPECT_EQ(choices.ioutUnit, 0);
    EXPECT_EQ(texts.ioutTolerance, "100");
    EXPECT_EQ(texts.windowLow, "3,234");
    EXPECT_EQ(texts.windowHigh, "3,366");
    const ToleranceReading reading = ReadToleranceInputs(texts, choices, ',');
    const ToleranceInputs* inputs = ResultOf(reading.outcome);
    ASSERT_NE(inputs, nullptr);
    for (std::size_t q = 0; q < QuantityCount; ++q) {
        EXPECT_DOUBLE_EQ(inputs->circuit.inputs[q].nominal, design.circuit.inputs[q].nominal);
        EXPECT_DOUBLE_EQ(inputs->circuit.inputs[q].tolerance, design.circuit.inputs[q].tolerance);
    }
}

// With every field refused at once, each message in turn, and the next once its field is put
// right: the order of the fields, from UIN's tolerance to the window.
TEST(ToleranceInputs, MessagesComeInTheOrderOfTheFields) {
    ToleranceTexts texts = With([](auto& t) {
        t.uinTolerance = "100";
        t.r1 = "0";
        t.r1Tolerance = "-1";
        t.r2 = "-1.8";
        t.r2Tolerance = "100";
        t.ioutTolerance = "-5";
        t.windowLow = "6";
        t.windowHigh = "5";
    });
    const std::pair<std::string, std::function<void(ToleranceTexts&)>> steps[] = {
        {UinTolerance, [](auto& t) { t.uinTolerance = "0"; }},
        {"Odpor R1 musí být větší než 0.", [](auto& t) { t.r1 = "68"; }},
        {"Tolerance R1 musí být alespoň 0 % a méně než 100 %.",
         [](auto& t) { t.r1Tolerance = "10"; }},
        {"Odpor R2 musí být větší než 0.", [](auto& t) { t.r2 = "1.8"; }},
        {"Tolerance R2 musí být alespoň 0 % a méně než 100 %.",
         [](auto& t) { t.r2Tolerance = "10"; }},
        {"Tolerance IOUT musí být od 0 % do 100 %.", [](auto& t) { t.ioutTolerance = "0"; }},
        {"Okno UOUT: hodnota „od“ nesmí být větší než hodnota „do“.",
         [](auto& t) { t.windowHigh = "7"; }},
    };
    for (const auto& [message, putRight] : steps) {
        const ToleranceReading reading = ReadToleranceInputs(texts, ShownDesigns, '.');
        const auto* refused = std::get_if<Message>(&reading.outcome);
        ASSERT_NE(refused, nullptr) << "expected: " << message;
        EXPECT_EQ(refused->text, message);
        putRight(texts);
    }
    EXPECT_NE(ResultOf(ReadToleranceInputs(texts, ShownDesigns, '.').outcome), nullptr);
}

TEST(ToleranceInputs, EveryFieldIsRepairedToTheSystemsSeparatorWhateverTheOutcome) {
    // R1's empty tolerance and "x," for R2 cannot be read as numbers, yet the other fields must
    // still be repaired. Just the separator changes: "1." becomes "1," and is not completed to a
    // full number.
    const ToleranceTexts typed{"1.5", "0,5", "6.8", "", "x,", "1.", ",5", "0", "4,5", "5.5"};
    const ToleranceTexts repaired{"1,5", "0,5", "6,8", "", "x,", "1,", ",5", "0", "4,5", "5,5"};
    EXPECT_EQ(*ReadToleranceInputs(typed, ShownDesigns, ',').repaired, repaired);
    EXPECT_EQ(*ReadToleranceInputs(repaired, ShownDesigns, ',').repaired, repaired)
        << "repaired texts stay as they are, so writing them back changes nothing";
}

TEST(ToleranceInputs, UnitListsScaleTheValuesAndTheSecondDistributionIsUniform) {
    const ToleranceTexts typed{"5", "1", "470", "1", "2.2", "1", "3", "1", "", ""};
    const ToleranceReading reading = ReadToleranceInputs(typed, {R, k, A, Uniform}, '.');
    const ToleranceInputs& inputs = std::get<ToleranceInputs>(reading.outcome);
    EXPECT_EQ(inputs.circuit[Quantity::R1].nominal, 470);
    EXPECT_EQ(inputs.circuit[Quantity::R2].nominal, 2200);
    EXPECT_DOUBLE_EQ(inputs.circuit[Quantity::Current].nominal, 3);
    EXPECT_EQ(inputs.distribution, Distribution::Uniform);

    const ToleranceReading nano = ReadToleranceInputs(typed, {M, M, n, Normal}, '.');
    const ToleranceInputs& small = std::get<ToleranceInputs>(nano.outcome);
    EXPECT_DOUBLE_EQ(small.circuit[Quantity::R1].nominal, 470e6);
    EXPECT_DOUBLE_EQ(small.circuit[Quantity::Current].nominal, 3e-9);
    const ToleranceReading milli = ReadToleranceInputs(typed, {R, R, m, Normal}, '.');
    EXPECT_DOUBLE_EQ(std::get<ToleranceInputs>(milli.outcome).circuit[Quantity::Current].nominal,
                     0.003);
}

TEST(ToleranceInputs, ResistorCodesCarryTheirOwnUnit) {
    const ToleranceTexts typed{"12", "0", "68k", "1", "1M8", "1", "0", "0", "", ""};
    const ToleranceReading reading = ReadToleranceInputs(typed, {M, R, u, Normal}, ',');
    const ToleranceInputs& inputs = std::get<ToleranceInputs>(reading.outcome);
    EXPECT_EQ(inputs.circuit[Quantity::R1].nominal, 68000);
    EXPECT_DOUBLE_EQ(inputs.circuit[Quantity::R2].nominal, 1800000);
    EXPECT_TRUE(std::holds_alternative<SilentEnd>(
        ReadToleranceInputs({"12k", "0", "68k", "1", "1M8", "1", "0", "0", "", ""},
                            {M, R, u, Normal}, ',')
            .outcome))
        << "UIN is no resistance";
}

TEST(ToleranceInputs, APresetIsFoundOnlyWhereBothResistorTolerancesReadAsIt) {
    const auto preset = [](const char* r1, const char* r2, char separator) {
        // UIN's and IOUT's tolerances are 3, which matches no preset, so a lookup that took them
        // into account would fail the rows below.
        return PresetOf({"", "3", "", r1, "", r2, "", "3", "", ""}, separator);
    };
    EXPECT_EQ(preset("20", "20", '.'), 0u);
    // Tolerances are compared as numbers, not as texts: "5" and "5,0" are both the preset at
    // position 2.
    EXPECT_EQ(preset("5", "5,0", ','), 2u);
    EXPECT_EQ(preset("0,5", "0,5", ','), 5u);
    EXPECT_EQ(preset("0.5", "5e-1", '.'), 5u);
    EXPECT_EQ(preset("5", "10", '.'), std::nullopt);
    EXPECT_EQ(preset("3", "3", '.'), std::nullopt);
    EXPECT_EQ(preset("", "", '.'), std::nullopt);
}

struct TakeOverCase {
    const char* name;
    ShownDesign design;
    char separator;
    // The unit selected before the take-over. It matters for a load of 0, which fits any unit and
    // must leave the selection alone, as the row that stays at m shows.
    int ioutUnitBefore;
    ToleranceTexts taken;
    ToleranceChoices choices;
};

// The fields before a take-over: their UIN and IOUT tolerances stay; the window, set for an
// earlier design, is emptied.
const ToleranceTexts Before{"1", "2", "3", "4", "5", "6", "7", "8", "4,5", "5,5"};

const TakeOverCase TakeOverCases[] = {
    {"The12VoltDesignOfE12",
     {12, 100 * 0.000001, 68000, 1800000, 1},
     ',',
     u,
     {"12", "2", "68", "10", "1,8", "10", "100", "8", "", ""},
     {k, M, u, Uniform}},
    {"SmallResistorsNoLoadOfE192",
     {-5, 0, 0.1, 976, 5},
     '.',
     m,
     {"-5", "2", "0.1", "0.5", "976", "0.5", "0", "8", "", ""},
     {R, R, m, Uniform}},
    {"UnitEdgesOfE6",
     {3.3, 0.0025, 1000, 999.9, 0},
     '.',
     u,
     {"3.3", "2", "1", "20", "999.9", "20", "2.5", "8", "", ""},
     {k, R, m, Uniform}},
    {"AmperesAndNanoamperesOfE48",
     {0.125, 1.5, 10000000, 1000000, 3},
     ',',
     n,
     {"0,125", "2", "10", "2", "1", "2", "1,5", "8", "", ""},
     {M, M, A, Uniform}},
    {"NanoamperesOfE96",
     {9, -0.00000005, 4700, 4700, 4},
     '.',
     A,
     {"9", "2", "4.7", "1", "4.7", "1", "-50", "8", "", ""},
     {k, k, n, Uniform}},
};

class TakeOver : public testing::TestWithParam<TakeOverCase> {};

TEST_P(TakeOver, WritesTheDesignInTheFittingUnitsAndKeepsTheRest) {
    const TakeOverCase& c = GetParam();
    // A copy, because TakeOverDesign changes the texts and choices it is given.
    ToleranceTexts texts = Before;
    // Uniform is not the first entry of its list, so a take-over that reset the distribution to
    // position 0 would show.
    ToleranceChoices choices{R, R, c.ioutUnitBefore, Uniform};
    TakeOverDesign(c.design, c.separator, texts, choices);
    EXPECT_EQ(texts, c.taken);
    EXPECT_EQ(choices.r1Unit, c.choices.r1Unit);
    EXPECT_EQ(choices.r2Unit, c.choices.r2Unit);
    EXPECT_EQ(choices.ioutUnit, c.choices.ioutUnit);
    EXPECT_EQ(choices.distribution, c.choices.distribution);
}

INSTANTIATE_TEST_SUITE_P(ToleranceInputs, TakeOver, testing::ValuesIn(TakeOverCases),
                         CaseName<TakeOverCase>);

}  // namespace
