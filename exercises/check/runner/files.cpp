// The learner's exercise files, as the checker finds them (checker.hpp):
// where each is, which version it is, and putting one back as shipped.
// They are looked for in one tree only, the one the checker was built in.
#include "runner/files.hpp"
#include "runner/parent.hpp"
#include "runner/paths.hpp"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>

namespace {

void print(const std::string &text)
{
    std::fwrite(text.data(), 1, text.size(), stdout);
}

// The content of the file at `path`, if it can be read: in one read of its
// whole size, as a check program's file is megabytes long, and a loop over
// its bytes compiled without optimisation, as the learner's build is, slow.
bool contentof(const std::filesystem::path &path, std::string &content)
{
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) {
        return false;
    }
    const std::streamoff size = file.tellg();
    if (size < 0) {
        return false;
    }
    content.resize(static_cast<std::size_t>(size));
    file.seekg(0);
    file.read(content.data(), size);
    return file.gcount() == size && !file.bad();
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
    std::string content;
    if (!contentof(path, content)) {
        return false;
    }
    fingerprint = exercise::fingerprint(
        reinterpret_cast<const unsigned char *>(content.data()), // NOLINT(*-reinterpret-cast)
        content.size());
    return true;
}

bool checker::stampof(const std::filesystem::path &path, std::uint64_t &fingerprint)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return false;
    }
    // Read a piece at a time, up to the stamp: it lies among the program's
    // constants, well before the debug information that makes up most of
    // the file.  Each piece starts with the last bytes of the one before, so
    // that a stamp across two is seen whole.
    const auto hex = [](char letter) {
        return (letter >= '0' && letter <= '9') || (letter >= 'a' && letter <= 'f');
    };
    std::string piece;
    std::array<char, std::size_t{64} << 10> buffer{};
    while (file.read(buffer.data(), buffer.size()) || file.gcount() > 0) {
        piece.append(buffer.data(), static_cast<std::size_t>(file.gcount()));
        // The words appear in the program's code too, where no digits follow.
        for (std::size_t at = piece.find(exercise::stampwords); at != std::string::npos;
             at = piece.find(exercise::stampwords, at + 1)) {
            const std::size_t digits = at + exercise::stampwords.size();
            if (piece.size() < digits + 16) {
                break;
            }
            if (std::all_of(piece.begin() + static_cast<std::ptrdiff_t>(digits),
                            piece.begin() + static_cast<std::ptrdiff_t>(digits + 16), hex)) {
                fingerprint = std::strtoull(piece.substr(digits, 16).c_str(), nullptr, 16);
                return true;
            }
        }
        piece.erase(0, piece.size() - std::min(piece.size(), exercise::stampsize));
    }
    return false;
}

namespace {

// The tree that the build recorded: the folder whose `exercises/` holds the
// file it compiled, `source` less the file's name in the tree.
std::filesystem::path recorded(const exercise::Exercise &exercise)
{
    const std::string_view source = exercise.source;
    const std::string_view name = exercise.file;
    if (source.size() <= name.size() || source.substr(source.size() - name.size()) != name) {
        return {};
    }
    return std::filesystem::path(source.substr(0, source.size() - name.size())).lexically_normal();
}

// Where the tree that the checker was built in is now, if it moved with the
// checker: the build writes, beside the checker, the folder it built the
// checker in and the tree's (checker.tree); the tree is where the same
// path leads from where the checker is now.  Empty where there is no such
// file beside it.
std::filesystem::path moved(const std::filesystem::path &checkerfile)
{
    std::filesystem::path marker = checkerfile;
    marker.replace_extension(".tree");
    std::ifstream file(marker);
    std::string builtin;
    std::string tree;
    if (!std::getline(file, builtin) || !std::getline(file, tree)) {
        return {};
    }
    const std::filesystem::path way = std::filesystem::path(tree).lexically_normal().lexically_relative(
        std::filesystem::path(builtin).lexically_normal());
    if (way.empty()) {
        return {};
    }
    return (checkerfile.parent_path() / way).lexically_normal();
}

} // namespace

std::filesystem::path checker::home(const exercise::Exercise &exercise,
                                    const std::filesystem::path &checkerfile)
{
    // Only these two: a folder above the checker that happens to hold a
    // file of the same name is no tree of the course.
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::path(exercise.file).parent_path();
    for (const std::filesystem::path &tree : {moved(checkerfile), recorded(exercise)}) {
        if (!tree.empty() && std::filesystem::is_directory(tree / folder, error)) {
            return tree;
        }
    }
    return {};
}

std::filesystem::path checker::located(const exercise::Exercise &exercise,
                                       const std::filesystem::path &checkerfile)
{
    std::error_code error;
    const std::filesystem::path tree = home(exercise, checkerfile);
    if (tree.empty() || !std::filesystem::is_regular_file(tree / exercise.file, error)) {
        return {};
    }
    return tree / exercise.file;
}

bool checker::changed(const exercise::Exercise &exercise, std::uint64_t compiled,
                      const std::filesystem::path &checkerfile)
{
    std::uint64_t now = 0;
    const std::filesystem::path file = located(exercise, checkerfile);
    return file.empty() || !fingerprintof(file, now) || now != compiled;
}

int checker::reset(const Exercises &exercises, std::size_t index)
{
    const exercise::Exercise &exercise = exercises.at(index);
    const std::string name = exercise.file;
    const auto refuse = [&name](const std::string &why) {
        std::fputs(("exercises: cannot reset " + name + ": " + why + "\n").c_str(), stderr);
        return 2;
    };
    if (exercise.shipped.empty()) {
        return refuse("this checker does not hold it as shipped");
    }
    // Only ever in the tree the checker was built in.
    const std::filesystem::path tree = home(exercise, parent::ownfile());
    if (tree.empty()) {
        return refuse("the tree the checker was built in is not where it was, nor beside the checker");
    }
    const std::filesystem::path file = tree / exercise.file;
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        if (!write(file, exercise.shipped)) {
            return refuse("cannot write " + file.string());
        }
        print(name + " is back as shipped\n");
        return EXIT_SUCCESS;
    }
    std::string mine;
    if (!contentof(file, mine)) {
        return refuse("the file cannot be read");
    }
    if (mine == exercise.shipped) {
        print(name + " is as shipped already: nothing changed\n");
        return EXIT_SUCCESS;
    }
    // 3_replace.saved.cpp, else 3_replace.saved2.cpp, and so on.
    std::filesystem::path saved;
    for (int count = 1; saved.empty() || std::filesystem::exists(saved, error); ++count) {
        saved = file.parent_path() / (file.stem().string() + ".saved" +
                                      (count == 1 ? std::string() : std::to_string(count)) + ".cpp");
    }
    std::string copied;
    if (!write(saved, mine) || !contentof(saved, copied) || copied != mine) {
        return refuse("cannot keep your version in " + saved.string());
    }
    if (!write(file, exercise.shipped)) {
        std::fputs(
            ("exercises: cannot write " + name + "; your version is in " + saved.string() + "\n").c_str(),
            stderr);
        return 2;
    }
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

std::string checker::lockfile(const Build &build)
{
    std::error_code error;
    if (*build.dir != '\0' && std::filesystem::is_directory(build.dir, error)) {
        return (std::filesystem::path(build.dir) / "exercises.lock").u8string();
    }
    return (std::filesystem::path(parent::ownfile()).parent_path() / "exercises.lock").u8string();
}
