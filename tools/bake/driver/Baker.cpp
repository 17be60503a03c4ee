/*
 * Bakes a content folder into a data folder, redoing only what changed. Plan makes a task for each
 * source that a step wants and for each source that is copied, and RunAll spreads the tasks over
 * threads. Run answers a task from the cache if its code and inputs are as they were, and
 * otherwise runs the step and stores the result. When all threads are done, Bake gathers the
 * errors and the maker of each output, and Install writes what differs from the ledger.
 */
#include "bake/driver/Baker.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <exception>
#include <fstream>
#include <map>
#include <optional>
#include <thread>

#include <fmt/format.h>

#include "bake/driver/Cache.h"
#include "bake/driver/Job.h"
#include "engine/base/ContentError.h"
#include "engine/base/Files.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

// Sources in these folders reach the data folder only through a step. Any other source is copied,
// even if a step wants it too.
constexpr std::array kSourceFolders{"art/", "sound/", "movies/", "tables/"};

/// A source and what became of it. Without a step it is copied as it stands.
struct Task {
    std::string source;
    const Step* step = nullptr;
    std::string codeDigest{};
    Manifest outputs{};
    // Stays false for copies and for results that came from the cache.
    bool baked = false;
    std::string error{};
};

std::string CodeDigest(const Step& step, const fs::path& code) {
    // The program's own file stands for the time of its build.
    const fs::file_time_type built = fs::last_write_time("/proc/self/exe");
    std::string text;
    for (const std::string& folder : step.code) {
        text += folder;
        for (const std::string& name : FilesBelow(code / folder)) {
            const fs::path file = code / folder / name;
            text += engine::ReadFile(file);
            // Edited during the build: what this program makes must not pass for the work of the new code.
            if (fs::last_write_time(file) > built) text += std::to_string(built.time_since_epoch().count());
        }
    }
    return Digest(text);
}

std::vector<Task> Plan(const Folders& folders, std::span<const Step> steps) {
    const std::vector<std::string> sources = FilesBelow(folders.content);
    std::vector<Task> tasks;
    for (const Step& step : steps) {
        // Steps that share their code may also want the same source.
        const auto twins = std::ranges::count(steps.data(), &step, step.code, &Step::code);
        const std::string codeDigest = CodeDigest(step, folders.code) + std::string(twins, '+');
        for (const std::string& source : sources) {
            if (step.wants(source)) tasks.push_back({source, &step, codeDigest});
        }
    }
    for (const std::string& source : sources) {
        const auto holdsSource = [&](const char* folder) { return source.starts_with(folder); };
        if (std::ranges::none_of(kSourceFolders, holdsSource)) tasks.push_back({source});
    }
    return tasks;
}

Manifest ManifestOf(const Job::Files& files) {
    Manifest manifest;
    for (const auto& [path, bytes] : files) manifest[path] = Digest(bytes);
    return manifest;
}

// A manifest is sorted by path, so the same inputs give the same key in whatever order the job
// read them.
std::string ResultKey(const std::string& jobKey, const Manifest& inputs) {
    return Digest(jobKey + FormatManifest(inputs));
}

// Only running a job shows what it reads. So the job's key leads to the inputs of its last run, and what those hold
// today leads to the result.
std::optional<Manifest> FindResult(const std::string& jobKey, const fs::path& content, const Cache& cache) {
    // A job that never ran has no entry and gets an empty manifest. That finds nothing, because
    // Run reads the source first and a stored result thus has at least one input.
    Manifest inputs = ParseManifest(cache.Get(jobKey).value_or(""));
    // The recorded digests give way to those of the present contents, so one changed, new or
    // deleted input leads to another result key.
    for (auto& [path, digest] : inputs) digest = Digest(Observe(content, path));
    const std::optional<std::string> result = cache.Get(ResultKey(jobKey, inputs));
    if (!result) return std::nullopt;
    Manifest outputs = ParseManifest(*result);
    // A result is of use only if the bytes of all its outputs are still there, since Install
    // fetches them without a fallback.
    if (!std::ranges::all_of(outputs, [&](const auto& output) { return cache.Has(output.second); })) return {};
    return outputs;
}

void Run(Task& task, const fs::path& content, const Cache& cache) {
    Job job(content, task.source);
    // Reading through the job records the source as an input and throws if it is gone.
    const std::string sourceDigest = Digest(job.Read(task.source));
    if (!task.step) {
        // A copy is not put into the cache; Install reads it from the content folder.
        task.outputs[task.source] = sourceDigest;
        return;
    }
    // The path is part of the key because outputs can be named after it: two sources with equal
    // bytes must not share a result.
    const std::string jobKey = Digest(task.codeDigest + sourceDigest + task.source);
    if (const std::optional<Manifest> result = FindResult(jobKey, content, cache)) {
        task.outputs = *result;
        return;
    }
    task.step->bake(job);
    task.baked = true;
    task.outputs = ManifestOf(job.Outputs());
    // The cache is filled backwards: first the outputs, then the result that names them, last the
    // inputs that lead to the result. A run that breaks off in between leaves entries that nobody
    // finds, not a result without its outputs.
    for (const auto& [path, digest] : task.outputs) {
        if (!cache.Has(digest)) cache.Put(digest, job.Outputs().at(path));
    }
    const Manifest inputs = ManifestOf(job.Inputs());
    cache.Put(ResultKey(jobKey, inputs), FormatManifest(task.outputs));
    cache.Put(jobKey, FormatManifest(inputs));
}

void RunAll(std::vector<Task>& tasks, const fs::path& content, const Cache& cache) {
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        // Each index is handed out once, so a task belongs to one thread and needs no lock. The
        // vector must not grow meanwhile.
        for (size_t index = next++; index < tasks.size(); index = next++) {
            Task& task = tasks[index];
            try {
                Run(task, content, cache);
            } catch (const engine::ContentError& error) {
                task.error = error.what();
            } catch (const std::exception& error) {
                task.error = fmt::format("{}: {}", task.source, error.what());
            }
        }
    };
    // hardware_concurrency may return 0 when the number is unknown.
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
    // The threads join when the vector goes out of scope, so every task is finished when RunAll
    // returns.
    for (std::jthread& worker : workers) worker = std::jthread(work);
}

void WriteOutput(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    // The flush brings out errors, such as a full disk, that buffering would hide until the stream
    // closes.
    if (!(stream << bytes).flush()) throw std::runtime_error("cannot write " + file.string());
}

void RemoveOutput(const fs::path& data, const fs::path& output) {
    std::error_code notEmpty;
    // After the file, its parent folders go too, from the inside out, until one is not empty and
    // fs::remove fails. For "a/b/c.png" that is the file, "a/b" and "a"; the empty path then ends
    // the loop before the data folder itself.
    for (fs::path path = output; !path.empty() && fs::remove(data / path, notEmpty);) path = path.parent_path();
}

// The ledger says what earlier runs put in the data folder; files that other tools put there are left alone.
void Install(const std::map<std::string, const Task*>& makers, const Folders& folders, const Cache& cache) {
    // The ledger lies beside the data folder: for "out/data" it is "out/data.ledger".
    const fs::path ledgerFile = fs::path(folders.data) += ".ledger";
    const Manifest before = fs::exists(ledgerFile) ? ParseManifest(engine::ReadFile(ledgerFile)) : Manifest{};
    Manifest after;
    Manifest underWay = before;
    std::vector<std::string> due;
    for (const auto& [path, task] : makers) {
        after[path] = task->outputs.at(path);
        // A new path gets an empty digest here and so counts as changed. A file that someone
        // deleted is written again although its digest is the same.
        if (underWay[path] == after[path] && fs::exists(folders.data / path)) continue;
        // No digest reads like this, so after an interrupted run the next one writes the file
        // again.
        underWay[path] = "unfinished";
        due.push_back(path);
    }
    if (underWay == after) return;

    // This goes to disk before any file is touched. It names the old paths as well as the new
    // ones, so an interrupted run leaves no output unaccounted for.
    engine::WriteFileAtomically(ledgerFile, FormatManifest(underWay));
    // Removal comes before writing, because an old file "a" would block the folder needed for
    // "a/b". A source whose step failed has no outputs now, so its earlier ones are removed here.
    for (const auto& [path, digest] : before) {
        if (!after.contains(path)) RemoveOutput(folders.data, path);
    }
    for (const std::string& path : due) {
        WriteOutput(folders.data / path,
                    makers.at(path)->step ? cache.Get(after[path]).value() : engine::ReadFile(folders.content / path));
    }
    engine::WriteFileAtomically(ledgerFile, FormatManifest(after));
}

} // namespace

Report Bake(const Folders& folders, std::span<const Step> steps) {
    const Cache cache(folders.cache);
    std::vector<Task> tasks = Plan(folders, steps);
    RunAll(tasks, folders.content, cache);

    Report report;
    std::map<std::string, const Task*> makers;
    for (const Task& task : tasks) {
        report.baked += task.baked;
        // A fault in a shared file fails every job that reads it.
        if (!task.error.empty() && !std::ranges::count(report.errors, task.error)) report.errors.push_back(task.error);
        for (const auto& [path, digest] : task.outputs) {
            // Tasks are visited in the order of the plan, not of completion, so the same maker
            // keeps a disputed path on every run.
            if (makers.emplace(path, &task).second) continue;
            report.errors.push_back(fmt::format("{}: {} also makes '{}'", task.source, makers[path]->source, path));
        }
    }
    fs::create_directories(folders.data);
    Install(makers, folders, cache);
    return report;
}

} // namespace bake
