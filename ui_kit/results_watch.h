#pragma once

#include <QCheckBox>
#include <QObject>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "translation.h"
#include "widgets.h"

// Keeps a tab's result grids honest: they answer the inputs that a search computed them for.
// As soon as any input differs from those, the grids are greyed and the tab's results line says
// so; a search, or the inputs put back as they were, makes them current again, and the line
// shows again what that search said. A tab adopts it with its controls and one call after each
// search that wrote its grids:
//
//     results_ = new ResultsWatch(*LblVysledky, {SGSeriove, SGParalelni}, {EHodnota, CBRady});
//     ...
//     results_->Computed(status);  // the search wrote the grids; status: what the line says
class ResultsWatch : public QObject {
    Q_OBJECT

  public:
    // A control whose text, item or tick a search reads.
    using Input = std::variant<EditField*, DropDownList*, QCheckBox*>;

    // Watches `inputs` on behalf of `grids`, and writes `line`. Until the first Computed, the
    // grids show no results and nothing is out of date. Belongs to `line`'s parent.
    ResultsWatch(TextLabel& line, std::vector<StringGrid*> grids,
                 std::initializer_list<Input> inputs);

    // The grids now answer the present inputs; the line shows `status` (empty: nothing).
    void Computed(std::string_view status = {});
    // An input that no control shows has changed (the values of a file read anew): the grids
    // answer earlier inputs until the next search.
    void UnseenInputChanged();
    // Whether the grids answer the present inputs.
    bool Current() const;

  private:
    std::vector<std::string> PresentInputs() const;
    void Refresh();

    TextLabel& line_;
    std::vector<StringGrid*> grids_;
    std::vector<Input> inputs_;
    std::optional<std::vector<std::string>> computedFor_;
    bool unseenChange_ = false;
    std::string status_;
};

// What the results line says while the grids answer earlier inputs.
inline constexpr std::string_view ResultsOutOfDateText =
    QT_TRANSLATE_NOOP("Ohmira", "Výsledky patří k předchozímu zadání – stiskněte Hledej");
