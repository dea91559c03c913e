#include "runner/prepare.hpp"

#include "runner/compiled.hpp"
#include "runner/parent.hpp"
#include "runner/paths.hpp"

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

namespace {

using checker::Prepared;
using checker::program;

// The fingerprint of the version of its exercise that each of the check
// programs of `which` was compiled with, as it carries it in its file; none
// where there is no such program, or it carries none.
std::vector<std::optional<std::uint64_t>> stamps(const checker::Exercises &exercises,
                                                 const std::vector<std::size_t> &which)
{
    std::vector<std::optional<std::uint64_t>> fingerprints(exercises.size());
    for (const std::size_t index : which) {
        std::uint64_t fingerprint = 0;
        if (exercises.at(index).check == nullptr &&
            checker::stampof(program(exercises.at(index)), fingerprint)) {
            fingerprints.at(index) = fingerprint;
        }
    }
    return fingerprints;
}

// The arguments after which the build tool goes on building what it can
// after an error, for the generators that take them: one build, then, tells
// of every exercise that does not compile.
std::vector<std::string> keepgoing(std::string_view generator)
{
    if (generator.find("Ninja") != std::string_view::npos) {
        return {"--", "-k", "0"};
    }
    if (generator.find("Makefiles") != std::string_view::npos) {
        return {"--", "-k"};
    }
    return {};
}

// Builds `targets` through the build the checker was built in, keeping the
// build's lines to itself: true if it succeeded, else what the build tool
// and the compiler wrote, in `output`.
bool built(const checker::Build &build, const std::vector<std::string> &targets, bool keepon,
           std::string &output)
{
    std::vector<std::string> command{build.cmake, "--build", build.dir, "--target"};
    command.insert(command.end(), targets.begin(), targets.end());
    if (*build.config != '\0') {
        command.insert(command.end(), {"--config", build.config});
    }
    if (keepon) {
        const std::vector<std::string> more = keepgoing(build.generator);
        command.insert(command.end(), more.begin(), more.end());
    }
    // The compiler's words are read as data: in English, without colour.
    // (LC_ALL=C for g++'s and clang++'s, VSLANG for Visual C++'s; colour is
    // off in the checks' compile options, and what escapes are left, the
    // reading strips.)
    parent::Ran ran = parent::runprogram(command, std::chrono::minutes(10), {"LC_ALL=C", "VSLANG=1033"});
    if (ran.started && ran.intime && ran.status == 0) {
        return true;
    }
    output = ran.started ? std::move(ran.output) : "cannot start " + std::string(build.cmake);
    return false;
}

// Whether an exercise's check is ready to run with the exercise as it is
// now; `compiled` is what its check program tells of the version it was
// compiled with (stamps()).
bool current(const exercise::Exercise &exercise, const std::filesystem::path &checkerfile,
             const std::optional<std::uint64_t> &compiled)
{
    if (exercise.check != nullptr) {
        return *exercise.source == '\0' || !checker::changed(exercise, exercise.fingerprint, checkerfile);
    }
    return compiled && !checker::changed(exercise, *compiled, checkerfile);
}

} // namespace

std::string checker::program(const exercise::Exercise &exercise)
{
#ifdef _WIN32
    const char *suffix = ".exe";
#else
    const char *suffix = "";
#endif
    return (std::filesystem::path(parent::ownfile()).parent_path() / (std::string(exercise.program) + suffix))
        .u8string();
}

std::vector<checker::Prepared> checker::prepare(const Exercises &exercises,
                                                const std::vector<std::size_t> &which, const Build &build)
{
    const std::filesystem::path checkerfile = parent::ownfile();
    std::vector<Prepared> prepared(exercises.size());
    std::vector<std::size_t> tobuild;
    std::vector<std::string> targets;
    const std::vector<std::optional<std::uint64_t>> compiled = stamps(exercises, which);
    for (const std::size_t index : which) {
        const exercise::Exercise &exercise = exercises.at(index);
        std::uint64_t now = 0;
        const std::filesystem::path file = checker::located(exercise, checkerfile);
        if (*exercise.source != '\0' && (file.empty() || !checker::fingerprintof(file, now))) {
            prepared.at(index) = {Prepared::missing, file.empty() ? "missing" : "cannot be read"};
            continue;
        }
        if (current(exercise, checkerfile, compiled.at(index))) {
            continue;
        }
        std::error_code error;
        if (exercise.check == nullptr && *build.cmake != '\0' &&
            std::filesystem::equivalent(file, exercise.source, error)) {
            tobuild.push_back(index);
            targets.emplace_back(exercise.program);
            // The build looks at the file again only if its stamp is older
            // than the file; a file whose content is new but whose time is
            // old (copied back, say) would be left as it was.
            std::filesystem::remove(exercise.stamp, error);
        } else {
            prepared.at(index).stand = Prepared::outofdate;
        }
    }
    if (tobuild.empty()) {
        return prepared;
    }
    std::string output;
    const bool succeeded = built(build, targets, true, output);
    // Built or not, a program is ready only if it carries the file's content now.
    const std::vector<std::optional<std::uint64_t>> rebuilt = stamps(exercises, tobuild);
    for (const std::size_t index : tobuild) {
        const exercise::Exercise &exercise = exercises.at(index);
        if (current(exercise, checkerfile, rebuilt.at(index))) {
            continue;
        }
        // Its error is in what the build wrote, unless the build stopped
        // before it came to this exercise: then it is built alone.
        // A build that succeeded and left the program as it was leaves it
        // out of date.
        std::string alone;
        if (!succeeded && compiled::firsterror(output, exercise.source, exercise.file)) {
            prepared.at(index) = {Prepared::notcompiled, output};
        } else if (!succeeded && !built(build, {exercise.program}, false, alone)) {
            prepared.at(index) = {Prepared::notcompiled, alone};
        } else if (succeeded || !current(exercise, checkerfile, stamps(exercises, {index}).at(index))) {
            prepared.at(index).stand = Prepared::outofdate;
        }
    }
    return prepared;
}
