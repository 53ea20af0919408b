/*
 * Wraps the routine in a new controller and starts the wrapper on the given behaviour.
 */
#include "src/core/routine_extensions.h"

#include <stdexcept>

engine::RoutineHandle RoutineExtensions::StartRoutineEx(engine::Behaviour& component, engine::Routine routine,
                                                        std::shared_ptr<RoutineController>& routineController) {
    // Checked first, so a failure leaves the caller's controller pointer as it was.
    if (!routine) throw std::invalid_argument("routine");
    routineController = std::make_shared<RoutineController>(std::move(routine));
    return component.StartRoutine(routineController->Start());
}
