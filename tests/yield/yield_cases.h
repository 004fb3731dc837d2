#pragma once

#include <random>

#include "yield_integral.h"

// Problems at random for the yield checks: each circuit with resistors, inputs and tolerances of
// the usual ranges, and a window placed about the nominal output so that the yield lies
// anywhere from 0 to 1.
inline YieldProblem RandomProblem(std::mt19937_64& random, Circuit circuit,
                                  Distribution distribution) {
    std::uniform_real_distribution<double> unit(0, 1);
    const auto decades = [&](double low, double high) {
        return low * std::pow(high / low, unit(random));
    };
    const double resistorTolerance = std::array{0.001, 0.005, 0.01, 0.02, 0.05}[random() % 5];
    YieldProblem problem;
    problem.distribution = distribution;
    CircuitTolerances& c = problem.circuit;
    c.circuit = circuit;
    c[Quantity::R1] = {decades(100, 1e5), resistorTolerance};
    c[Quantity::R2] = {decades(100, 1e5), resistorTolerance};
    switch (circuit) {
        case Circuit::Divider:
            c[Quantity::Source] = {decades(3, 30), unit(random) * 0.1};
            c[Quantity::Current] = {
                0.3 * c[Quantity::Source].nominal / c[Quantity::R1].nominal * unit(random),
                unit(random) * 0.5};
            break;
        case Circuit::LoadResistor:
            c[Quantity::Source] = {decades(3, 30), unit(random) * 0.1};
            c[Quantity::Load] = {decades(100, 1e6), unit(random) * 0.3};
            break;
        case Circuit::Feedback:
        case Circuit::Adjust:
            c[Quantity::Source] = {decades(0.5, 1.3), unit(random) * 0.03};
            c[Quantity::Current] = {decades(1e-9, 1e-5) / c[Quantity::R1].nominal * 1000,
                                    unit(random)};
            break;
    }
    const double nominal = NominalUout(c);
    const UoutRange worst = WorstCaseUout(c);
    const double half = (worst.high - worst.low) / 2;
    const double middle = nominal + half * (unit(random) - 0.5);
    const double width = half * (0.2 + unit(random));
    problem.low = middle - width;
    problem.high = middle + width;
    return problem;
}
