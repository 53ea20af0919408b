/*
 * Forwards both queries to AdviceManager's static functions and keeps no pointer of its own.
 */
#include "src/hangar/advice_source_link.h"

#include "src/hangar/advice_manager.h"

std::string AdviceSourceLink::RandomAdvice() const { return AdviceManager::GetRandomAdvice(); }

bool AdviceSourceLink::HolderExists() const { return AdviceManager::Instance() != nullptr; }
