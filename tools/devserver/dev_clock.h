// The devserver's clock: the system's Unix time plus an offset that tests move forward, so a
// delivery due in half an hour can be due now. Safe from any thread.
#pragma once

namespace devserver {

// Unix seconds.
double Now();
// Moves the clock on by `seconds` for the rest of the process.
void AdvanceClock(double seconds);

}  // namespace devserver
