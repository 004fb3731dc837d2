#pragma once

#include "divider_design.h"

// Offers `results` every pair of the request's mode whose AbsError lies strictly below the
// mode's limit, in enumeration order, leaving it with the records it keeps when offered them
// all; `progress` advances at the start of each outer decade where the mode has them. Faults
// raise the floating-point flags and are left to the caller's check. The list is not sorted.
void OfferAcceptedPairs(const DividerRequest& request, DividerList& results, Progress& progress);
