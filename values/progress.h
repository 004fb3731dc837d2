#pragma once

#include <string_view>

// What a long computation reports while it runs, for a window's progress bar and status text.
// Every report does nothing unless a caller overrides it; a plain `Progress` shows nothing.
class Progress {
  public:
    virtual ~Progress() = default;

    // A stage of at most `steps` steps begins; `status` says what it does ("Hledání...").
    virtual void StartStage(int /*steps*/, std::string_view /*status*/) {}
    // One step of the current stage is done.
    virtual void Advance() {}
};

// Both searches count their nine decades against a bar maximum of 8, so the bar is full from
// the eighth decade on.
inline constexpr int DecadeSearchProgressMax = 8;
