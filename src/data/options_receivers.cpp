/*
 * Keeps the one receiver set in a function-local static, built on the first call.
 */
#include "src/data/options_receivers.h"

OptionsReceivers& OptionsReceivers::Installed() {
    static OptionsReceivers receivers;
    return receivers;
}
