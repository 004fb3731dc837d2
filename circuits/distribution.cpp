#include "distribution.h"

Distribution DistributionOf(int itemIndex) {
    return itemIndex == 1 ? Distribution::Uniform : Distribution::Normal;
}
