/*
 * Holds one process-wide pointer, null until Set is first given an environment.
 */
#include "amount/amountenvironment.h"

namespace {
const AmountEnvironment* current = nullptr;
}

void AmountEnvironment::Set(const AmountEnvironment* environment) {
    current = environment;
}

const AmountEnvironment* AmountEnvironment::Current() {
    return current;
}
