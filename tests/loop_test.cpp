// The learner's loop, in a copy of the tree built as a learner builds it:
// once with the build tool that CMake picks on Linux by default, as the
// README's first command does, and once with a tool of several
// configurations, as the first preset is built in an IDE.  After the first
// build, build/exercises builds again what changed, quietly; an exercise
// that does not compile keeps no other from its verdict; watch shows the
// next exercise as one is saved done; reset puts a file back as shipped and
// keeps the learner's.  Each build takes a minute or so of a processor: the
// tests are in the builds stage.
#include "harness.hpp"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string read(const fs::path &path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void write(const fs::path &path, std::string_view text)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// A build tool, and where its build puts the programs.
struct Tool {
    const char *name;      // for the tests' names
    const char *generator; // CMake's name for it
    const char *programs;  // the folder of the programs in the build
};

class Loop : public testing::TestWithParam<Tool> {
protected:
    // The tree, copied once for each tool and built once, with the
    // exercises as shipped.
    static fs::path tree() { return fs::path(WORK_DIR) / GetParam().name; }
    static fs::path exercise(const std::string &name) { return tree() / "exercises" / (name + ".cpp"); }
    static std::string checker() { return (tree() / "build" / GetParam().programs / "exercises").string(); }

    void SetUp() override
    {
        if (!fs::exists(tree() / "build" / "CMakeCache.txt")) {
            fs::remove_all(tree());
            fs::create_directories(tree());
            for (const char *part : {"CMakeLists.txt", "CMakePresets.json", "cmake", "src", "examples",
                                     "exercises", "lessons", "README.md"}) {
                fs::copy(fs::path(SOURCE_DIR) / part, tree() / part, fs::copy_options::recursive);
            }
            harness::Process configured(harness::command(
                CMAKE_PROGRAM, {"-S", tree().string(), "-B", (tree() / "build").string(), "-G",
                                GetParam().generator, std::string("-DCMAKE_CXX_COMPILER=") + CXX_COMPILER}));
            ASSERT_EQ(harness::describe(configured.finish(std::chrono::minutes(5))), "exit 0")
                << configured.out() << configured.err();
            std::vector<std::string> build{
                "--build", (tree() / "build").string(), "--target", "exercises", "--parallel", JOBS};
            if (std::string_view(GetParam().programs) == "Debug") {
                build.insert(build.end(), {"--config", "Debug"});
            }
            harness::Process built(harness::command(CMAKE_PROGRAM, build));
            const harness::Ending ending = built.finish(std::chrono::minutes(10));
            if (harness::describe(ending) != "exit 0") {
                fs::remove(tree() / "build" / "CMakeCache.txt");
            }
            ASSERT_EQ(harness::describe(ending), "exit 0") << built.out() << built.err();
        }
        // Each test starts from the exercises as shipped.
        for (const auto &entry : fs::directory_iterator(tree() / "exercises" / "shipped")) {
            fs::copy_file(entry.path(), tree() / "exercises" / entry.path().filename(),
                          fs::copy_options::overwrite_existing);
        }
    }

    static void solve(const std::string &name)
    {
        fs::copy_file(tree() / "exercises" / "solutions" / (name + ".cpp"), exercise(name),
                      fs::copy_options::overwrite_existing);
    }
};

// The line of `text` that starts with `start`, or empty.
std::string lineof(const std::string &text, std::string_view start)
{
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind(start, 0) == 0) {
            return line;
        }
    }
    return {};
}

// With exercises 1 to 4 solved and exercise 5 broken, with no build since:
// 1 to 4 done, 5 does not compile, its error in the learner's file and
// line, and the others checked; and no line of a build tool on the screen.
TEST_P(Loop, OneThatDoesNotCompileKeepsNoOtherFromItsVerdict)
{
    for (const char *name : {"1_swap", "2_pointertopointer", "3_replace", "4_binding"}) {
        solve(name);
    }
    std::string broken = read(exercise("5_uniqueptr"));
    const std::size_t at = broken.find("(*ptr);");
    ASSERT_NE(at, std::string::npos);
    broken.erase(at + 6, 1); // the statement's semicolon
    write(exercise("5_uniqueptr"), broken);
    const harness::Result result = harness::run(harness::command(checker().c_str()));
    SCOPED_TRACE(result.out + result.err);
    for (const char *name : {"1_swap", "2_pointertopointer", "3_replace", "4_binding"}) {
        EXPECT_NE(result.out.find("exercises/" + std::string(name) + ".cpp: done\n"), std::string::npos)
            << name;
    }
    EXPECT_NE(result.out.find("exercises/5_uniqueptr.cpp: does not compile\n"), std::string::npos);
    EXPECT_NE(lineof(result.out, "  error: exercises/5_uniqueptr.cpp:").find_first_of("0123456789"),
              std::string::npos)
        << "the error does not give the learner's file and line";
    EXPECT_NE(result.out.find("exercises/6_pushback.cpp: not done"), std::string::npos);
    EXPECT_NE(result.out.find("4 of 8 done\n"), std::string::npos);
    for (const char *tool : {"gmake", "make[", "ninja:", "FAILED:", "Error 1", "Building CXX", "Linking"}) {
        EXPECT_EQ(result.out.find(tool), std::string::npos) << "a build tool's line: " << tool;
        EXPECT_EQ(result.err.find(tool), std::string::npos) << "a build tool's line: " << tool;
    }
}

// What the checker page shows of an exercise that does not compile, as
// g++ words its error in the C locale: the checker writes it so.
TEST_P(Loop, WritesWhatTheCheckerPageShowsOfAnErrorOfTheCourse)
{
    if (std::string_view(COMPILER_ID) != "GNU") {
        GTEST_SKIP() << "the page quotes g++";
    }
    const std::string page = read(fs::path(SOURCE_DIR) / "lessons" / "14-checker.md");
    const std::string marker = "<!-- marker: does-not-compile -->\n```text\n$ build/exercises 1\n";
    const std::size_t at = page.find(marker);
    ASSERT_NE(at, std::string::npos) << "lessons/14-checker.md has no error after its marker";
    const std::size_t start = at + marker.size();
    const std::string shown = page.substr(start, page.find("```", start) - start);
    write(exercise("1_swap"), "void swappointers(int &*first, int *&second)\n{}\n");
    harness::Options options = harness::command(checker().c_str(), {"1"});
    options.env.emplace_back("LC_ALL=C");
    const harness::Result result = harness::run(options);
    EXPECT_EQ(result.out, shown);
}

// In a terminal, watch shows exercise 1's verdict; once its solution is
// saved, exercise 1 done and exercise 2's verdict, within 5 seconds.
TEST_P(Loop, WatchShowsTheNextOnceOneIsSavedDone)
{
    harness::Options options = harness::command(checker().c_str(), {"watch"});
    options.input = harness::Input::terminal;
    harness::Process watching(options);
    // What the terminal shows, its line ends as the program wrote them.
    const auto screen = [&watching]() {
        std::string text = watching.out();
        text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
        return text;
    };
    const auto shows = [&](std::string_view text, std::chrono::seconds within) {
        const auto deadline = std::chrono::steady_clock::now() + within;
        while (screen().find(text) == std::string::npos && std::chrono::steady_clock::now() < deadline) {
            watching.watch(std::chrono::milliseconds(100));
        }
        return screen().find(text) != std::string::npos;
    };
    ASSERT_TRUE(shows("Watching the exercises", std::chrono::seconds(60))) << screen();
    EXPECT_NE(screen().find("exercises/1_swap.cpp: not done\n  saw:  "), std::string::npos) << screen();
    const std::size_t before = screen().size();
    solve("1_swap");
    const auto saved = std::chrono::steady_clock::now();
    EXPECT_TRUE(shows("exercises/2_pointertopointer.cpp: not done\n  saw:  ", std::chrono::seconds(30)))
        << screen().substr(before);
    EXPECT_LT(std::chrono::steady_clock::now() - saved, std::chrono::seconds(5));
    // The rest of the screen, to the line that says it watches again.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (screen().find("Watching", before) == std::string::npos &&
           std::chrono::steady_clock::now() < deadline) {
        watching.watch(std::chrono::milliseconds(100));
    }
    const std::string after = screen().substr(before);
    EXPECT_NE(after.find("exercises/1_swap.cpp: done\nexercises/2_pointertopointer.cpp: not done\n  saw:  "),
              std::string::npos)
        << after;
    EXPECT_NE(after.find("\033[2J"), std::string::npos) << "the screen was not cleared";
    EXPECT_NE(after.find("\n1 of 8 done.  Watching"), std::string::npos) << after;
}

// reset 3 after an edit: the file is the shipped one, byte for byte, and
// the edit is kept where the checker says.
TEST_P(Loop, ResetPutsTheShippedFileBackAndKeepsTheEdit)
{
    const std::string shipped = read(exercise("3_replace"));
    const std::string edited = shipped + "// my attempt\n";
    write(exercise("3_replace"), edited);
    // The copies that an earlier run of this test kept, in this tree, which
    // is built once.
    for (const fs::directory_entry &entry : fs::directory_iterator(tree() / "exercises")) {
        if (entry.path().filename().string().rfind("3_replace.saved", 0) == 0) {
            fs::remove(entry.path());
        }
    }
    const harness::Result result = harness::run(harness::command(checker().c_str(), {"reset", "3"}));
    EXPECT_EQ(harness::describe(result.ending), "exit 0") << result.out << result.err;
    EXPECT_EQ(read(exercise("3_replace")), shipped);
    EXPECT_EQ(result.out, "exercises/3_replace.cpp is back as shipped; your version is kept in "
                          "exercises/3_replace.saved.cpp\n");
    EXPECT_EQ(read(tree() / "exercises" / "3_replace.saved.cpp"), edited);
    // Again, with the first copy there: it is not overwritten.
    write(exercise("3_replace"), shipped + "// a second attempt\n");
    const harness::Result again = harness::run(harness::command(checker().c_str(), {"reset", "3"}));
    EXPECT_NE(again.out.find("3_replace.saved2.cpp"), std::string::npos) << again.out;
    EXPECT_EQ(read(tree() / "exercises" / "3_replace.saved.cpp"), edited);
    EXPECT_EQ(read(exercise("3_replace")), shipped);
}

std::string nameof(const testing::TestParamInfo<Tool> &info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Tools, Loop,
                         testing::Values(Tool{"OneConfiguration", "Unix Makefiles", "."},
                                         Tool{"SeveralConfigurations", "Ninja Multi-Config", "Debug"}),
                         nameof);

} // namespace
