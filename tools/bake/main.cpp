/*
 * Runs the baker from the command line with four folders and the registered steps, then prints the
 * faults. It returns 0 for success, 1 for faults or an exception and 2 for a wrong number of
 * arguments.
 */
#include <cstdio>
#include <exception>
#include <string>

#include <fmt/format.h>

#include "bake/driver/Baker.h"
#include "bake/driver/Step.h"

int main(int argc, char** argv) try {
    if (argc != 5) {
        fmt::print(stderr, "usage: bake CONTENT_FOLDER DATA_FOLDER CACHE_FOLDER BAKER_SOURCE_FOLDER\n");
        return 2;
    }
    const bake::Report report =
        bake::Bake({.content = argv[1], .data = argv[2], .cache = argv[3], .code = argv[4]}, bake::RegisteredSteps());
    for (const std::string& error : report.errors) fmt::print(stderr, "{}\n", error);
    return report.errors.empty() ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "bake: {}\n", error.what());
    return 1;
}
