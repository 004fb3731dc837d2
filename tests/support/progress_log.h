#pragma once

#include <string>
#include <vector>

#include "progress.h"

// What a computation reports, in order: "stage <steps> <status>" and "step".
template <typename Base = Progress>
class ProgressLog : public Base {
  public:
    std::vector<std::string> events;

    void StartStage(int steps, std::string_view status) override {
        events.push_back("stage " + std::to_string(steps) + " " + std::string(status));
    }
    void Advance() override { events.push_back("step"); }

    // The number of steps reported.
    int Steps() const {
        int steps = 0;
        for (const std::string& event : events) steps += event == "step";
        return steps;
    }
};
