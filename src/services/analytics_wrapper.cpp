/*
 * Each method here turns one kind of report into a single line of the engine log, tagged
 * "[Analytics]" so that the kinds can be filtered together. Enumerated fields are written by their
 * enumerator names, and free text is mostly put in quotes. Nothing is stored between calls, so
 * reports may come in any order.
 */
#include "src/services/analytics_wrapper.h"

#include <string>

#include <fmt/format.h>

#include "platform/engine/debug.h"

void AnalyticsWrapper::LogScreen(std::string_view title) {
    // The title is copied into a string because a string literal and a `string_view` cannot be
    // joined with +.
    engine::Debug::Log("[Analytics] screen " + std::string(title));
}

void AnalyticsWrapper::LogError(const AnalyticsErrorParameters& report) {
    engine::Debug::Log(fmt::format("[Analytics] error {0} {1}.{2} object \"{3}\" scene \"{4}\": {5}",
                                   EnumNames::Name(report.type), report.script, report.method, report.object,
                                   report.scene, report.message));
}

void AnalyticsWrapper::LogEvent(const AnalyticsEventParameters& event) {
    // Action and label are pairs of an enumerated subject and its text. The quotes keep an empty
    // text, or one with spaces, apart from the words around it.
    engine::Debug::Log(fmt::format("[Analytics] event {0} action {1} \"{2}\" label {3} \"{4}\" value {5}",
                                   EnumNames::Name(event.category), EnumNames::Name(event.action.first),
                                   event.action.second, EnumNames::Name(event.label.first), event.label.second,
                                   event.value));
}

void AnalyticsWrapper::LogBuying(const AnalyticsBuyingParameters& purchase) {
    engine::Debug::Log(fmt::format("[Analytics] buying {0} id {1} amount {2} price {3} {4}", EnumNames::Name(purchase.type),
                                   purchase.id, purchase.amount, purchase.price, EnumNames::Name(purchase.currency)));
}
