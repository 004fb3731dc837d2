#include "results_watch.h"

#include <utility>

#include "number_entry.h"

namespace {

// What one input holds, as its control shows it; a point and a comma read alike in a field, so
// "4.7" typed again where the search left "4,7" is the same input.
std::string Held(const ResultsWatch::Input& input) {
    return std::visit(
        [](auto* control) -> std::string {
            using Control = std::remove_pointer_t<decltype(control)>;
            if constexpr (std::is_same_v<Control, EditField>)
                return NormalizeDecimalSeparator(control->Text(), '.');
            if constexpr (std::is_same_v<Control, DropDownList>)
                return std::to_string(control->ItemIndex());
            if constexpr (std::is_same_v<Control, QCheckBox>)
                return control->isChecked() ? "1" : "0";
        },
        input);
}

}  // namespace

ResultsWatch::ResultsWatch(TextLabel& line, std::vector<StringGrid*> grids,
                           std::initializer_list<Input> inputs)
    : QObject(line.parent()), line_(line), grids_(std::move(grids)), inputs_(inputs) {
    // Every change counts, also one the program makes (a hand-over from another tab). Once the
    // tab's controls go, nothing is read of them again.
    for (const Input& input : inputs_) {
        std::visit(
            [this](auto* control) {
                connect(control, &QObject::destroyed, this, [this] {
                    inputs_.clear();
                    computedFor_.reset();
                });
                using Control = std::remove_pointer_t<decltype(control)>;
                if constexpr (std::is_same_v<Control, EditField>)
                    connect(control, &EditField::Changed, this, &ResultsWatch::Refresh);
                if constexpr (std::is_same_v<Control, DropDownList>)
                    connect(control, &QComboBox::currentIndexChanged, this, &ResultsWatch::Refresh);
                if constexpr (std::is_same_v<Control, QCheckBox>)
                    connect(control, &QCheckBox::toggled, this, &ResultsWatch::Refresh);
            },
            input);
    }
}

void ResultsWatch::Computed(std::string_view status) {
    computedFor_ = PresentInputs();
    unseenChange_ = false;
    status_ = status;
    Refresh();
}

void ResultsWatch::UnseenInputChanged() {
    unseenChange_ = true;
    Refresh();
}

bool ResultsWatch::Current() const {
    return !computedFor_ || (!unseenChange_ && *computedFor_ == PresentInputs());
}

std::vector<std::string> ResultsWatch::PresentInputs() const {
    std::vector<std::string> held;
    for (const Input& input : inputs_) held.push_back(Held(input));
    return held;
}

void ResultsWatch::Refresh() {
    if (!computedFor_) return;
    const bool current = Current();
    for (StringGrid* grid : grids_) grid->SetOutOfDate(!current);
    line_.SetText(current ? std::string_view(status_) : ResultsOutOfDateText);
}
