// The learner's exercise files, as the checker finds them (checker.hpp):
// where each is, which version it is, and putting one back as shipped.
#include "checker.hpp"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

namespace {

void print(const std::string &text)
{
    std::fwrite(text.data(), 1, text.size(), stdout);
}

// The content of the file at `path`, if it can be read.
bool contentof(const std::filesystem::path &path, std::string &content)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return false;
    }
    content.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return !file.bad();
}

bool write(const std::filesystem::path &path, std::string_view content)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(content.data(), static_cast<std::streamsize>(content.size()));
    file.close();
    return !file.fail();
}

} // namespace

bool checker::fingerprintof(const std::filesystem::path &path, std::uint64_t &fingerprint)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return false;
    }
    const std::string content((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) {
        return false;
    }
    fingerprint = exercise::fingerprint(
        reinterpret_cast<const unsigned char *>(content.data()), // NOLINT(*-reinterpret-cast)
        content.size());
    return true;
}

std::filesystem::path checker::located(const exercise::Exercise &exercise,
                                       const std::filesystem::path &checkerfile)
{
    std::error_code error;
    for (std::filesystem::path dir = checkerfile.parent_path(); !dir.empty(); dir = dir.parent_path()) {
        std::filesystem::path candidate = dir / exercise.file;
        if (std::filesystem::is_regular_file(candidate, error)) {
            return candidate;
        }
        if (dir == dir.parent_path()) {
            break;
        }
    }
    if (*exercise.source != '\0' && std::filesystem::is_regular_file(exercise.source, error)) {
        return exercise.source;
    }
    return {};
}

bool checker::changed(const exercise::Exercise &exercise, std::uint64_t compiled,
                      const std::filesystem::path &checkerfile)
{
    std::uint64_t now = 0;
    const std::filesystem::path file = located(exercise, checkerfile);
    return !file.empty() && fingerprintof(file, now) && now != compiled;
}

int checker::reset(const Exercises &exercises, std::size_t index)
{
    const exercise::Exercise &exercise = exercises.at(index);
    const std::filesystem::path file = located(exercise, parent::ownfile());
    std::string mine;
    if (exercise.shipped.empty() || file.empty() || !contentof(file, mine)) {
        std::fputs(("exercises: cannot reset " + std::string(exercise.file) +
                    (exercise.shipped.empty() ? ": this checker does not hold it as shipped\n"
                                              : ": the file cannot be read\n"))
                       .c_str(),
                   stderr);
        return 2;
    }
    if (mine == exercise.shipped) {
        print(std::string(exercise.file) + " is as shipped already: nothing changed\n");
        return EXIT_SUCCESS;
    }
    // 3_replace.saved.cpp, else 3_replace.saved2.cpp, and so on.
    std::filesystem::path saved;
    std::error_code error;
    for (int count = 1; saved.empty() || std::filesystem::exists(saved, error); ++count) {
        saved = file.parent_path() / (file.stem().string() + ".saved" +
                                      (count == 1 ? std::string() : std::to_string(count)) + ".cpp");
    }
    std::string copied;
    if (!write(saved, mine) || !contentof(saved, copied) || copied != mine) {
        std::fputs(("exercises: cannot reset " + std::string(exercise.file) +
                    ": cannot keep your version in " + saved.string() + "\n")
                       .c_str(),
                   stderr);
        return 2;
    }
    if (!write(file, exercise.shipped)) {
        std::fputs(("exercises: cannot write " + std::string(exercise.file) + "; your version is in " +
                    saved.string() + "\n")
                       .c_str(),
                   stderr);
        return 2;
    }
    const std::string name = std::string(exercise.file);
    const std::string savedname = name.substr(0, name.rfind('/') + 1) + saved.filename().string();
    print(name + " is back as shipped; your version is kept in " + savedname + "\n");
    return EXIT_SUCCESS;
}

std::vector<std::uint64_t> checker::snapshot(const Exercises &exercises)
{
    const std::filesystem::path checkerfile = parent::ownfile();
    std::vector<std::uint64_t> now;
    for (const exercise::Exercise &exercise : exercises) {
        std::uint64_t fingerprint = 0;
        const std::filesystem::path file = located(exercise, checkerfile);
        if (file.empty() || !fingerprintof(file, fingerprint)) {
            fingerprint = 0;
        }
        now.push_back(fingerprint);
    }
    return now;
}
