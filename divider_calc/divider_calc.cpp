/*
 * Solves the loaded divider for the voltage and current that were not given. Each operation
 * creates its fault guard first, has it watch the inputs, calculates, and returns through a check
 * of the result, so a fault surfaces before the caller sees a number.
 */
#include "divider_calc.h"

#include "floating_point.h"

namespace {

DividerCalcResult Checked(const FloatingPointFaultGuard& guard, const DividerCalcResult& result) {
    guard.Check(result);
    return result;
}

}  // namespace

DividerCalcResult UinToUoutByIout(double uin, double r1, double r2, double iout) {
    const FloatingPointFaultGuard guard;
    guard.Watch(uin, r1, r2, iout);
    // With 10 V, two 1000 ohm resistors and a 0.001 A load, this gives 10 - 11 * 1000 / 2000 = 4.5
    // V, and the input current is 0.0045 + 0.001 = 0.0055 A.
    const double uout = uin - (uin + r2 * iout) * r1 / (r1 + r2);
    const double iin = uout / r2 + iout;
    return Checked(guard, {uout, iin, true});
}

DividerCalcResult UinToUoutByIin(double uin, double r1, double r2, double iin) {
    const FloatingPointFaultGuard guard;
    guard.Watch(uin, r1, r2, iin);
    if (iin == 0) {
        const double unloaded = uin * r2 / (r1 + r2);
        return Checked(guard, {unloaded, 0, false});
    }
    const double uout = uin - r1 * iin;
    // Negative when R2 draws more than the given input current: 10 V, 1000 ohm each and 0.002 A
    // give 8 V and 0.002 - 0.008 = -0.006 A.
    const double iout = iin - uout / r2;
    return Checked(guard, {uout, iout, true});
}

DividerCalcResult UoutToUinByIout(double uout, double r1, double r2, double iout) {
    const FloatingPointFaultGuard guard;
    guard.Watch(uout, r1, r2, iout);
    const double uin = iout * r1 + (r1 + r2) * uout / r2;
    const double iin = uout / r2 + iout;
    return Checked(guard, {uin, iin, true});
}

DividerCalcResult UoutToUinByIin(double uout, double r1, double r2, double iin) {
    const FloatingPointFaultGuard guard;
    guard.Watch(uout, r1, r2, iin);
    if (iin == 0) {
        const double unloaded = (r1 + r2) * uout / r2;
        return Checked(guard, {unloaded, 0, false});
    }
    const double uin = r1 * iin + uout;
    const double iout = iin - uout / r2;
    return Checked(guard, {uin, iout, true});
}
