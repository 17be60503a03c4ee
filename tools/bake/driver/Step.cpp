/*
 * Collects the steps that StepRegistration objects add before main and hands them to the baker.
 */
#include "bake/driver/Step.h"

#include <utility>

namespace bake {
namespace {

std::vector<Step>& Registry() {
    // Created at first use, so registrations in other files may run in any order.
    static std::vector<Step> steps;
    return steps;
}

} // namespace

StepRegistration::StepRegistration(Step step) {
    Registry().push_back(std::move(step));
}

std::span<const Step> RegisteredSteps() {
    return Registry();
}

} // namespace bake
