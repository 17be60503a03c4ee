/*
 * Runs the game in a window with a fresh random seed at each start; a std::exception is logged and
 * ends in a failing exit code.
 */
#include <cstdlib>
#include <exception>
#include <random>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "game/core/boot/GameOptions.h"

int main() try {
    engine::EngineOptions options = TVX::GameOptions();
    options.window = true;
    options.seed = std::random_device()();
    engine::Engine(std::move(options)).Run();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    engine::Log::Error("Afterbell cannot run: {}", error.what());
    return EXIT_FAILURE;
}
