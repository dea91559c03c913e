// The learner's loop, in a copy of the tree built as a learner builds it:
// once with the build tool that CMake picks on Linux by default, as the
// README's first command does, with colour on, and once with a tool of
// several configurations, as the first preset is built in an IDE.  After
// the first build, build/exercises builds again what changed, quietly, by
// content, whatever the files' times; an exercise that does not compile
// keeps no other from its verdict; watch shows the next exercise as one is
// saved done; reset puts a file back as shipped and keeps the learner's; two
// checkers at once take turns; nothing of a check outlives the checker.  The
// first tool's tests are part of the test command, in a tree built once
// before them (LoopTree.Builds); the other's are in the builds stage.
#include "harness.hpp"
#include "processes.hpp"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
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
    bool colour;           // configured with colour on, as CMAKE_COLOR_DIAGNOSTICS=ON in the environment does
};

// The tools: the first, the learner's own on Linux, is the one the README's
// test command runs the loop with; the other, a tool of several
// configurations, is in the builds stage.
constexpr Tool onetool{"OneConfiguration", "Unix Makefiles", ".", true};
constexpr Tool severaltool{"SeveralConfigurations", "Ninja Multi-Config", "Debug", false};

fs::path treeof(const Tool &tool)
{
    return fs::path(WORK_DIR) / tool.name;
}

// Copies this tree's sources into the tool's tree, over what an earlier run
// left there, and builds the checker there as a learner does.
void buildtree(const Tool &tool)
{
    const fs::path tree = treeof(tool);
    fs::create_directories(tree);
    for (const char *part : {"CMakeLists.txt", "CMakePresets.json", "cmake", "src", "examples", "exercises",
                             "lessons", "README.md"}) {
        fs::copy(fs::path(SOURCE_DIR) / part, tree / part,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    if (!fs::exists(tree / "build" / "CMakeCache.txt")) {
        std::vector<std::string> configure{"-S",
                                           tree.string(),
                                           "-B",
                                           (tree / "build").string(),
                                           "-G",
                                           tool.generator,
                                           std::string("-DCMAKE_CXX_COMPILER=") + CXX_COMPILER};
        if (tool.colour) {
            configure.emplace_back("-DCMAKE_COLOR_DIAGNOSTICS=ON");
        }
        harness::Process configured(harness::command(CMAKE_PROGRAM, configure));
        ASSERT_EQ(harness::describe(configured.finish(std::chrono::minutes(5))), "exit 0")
            << configured.out() << configured.err();
    }
    std::vector<std::string> build{
        "--build", (tree / "build").string(), "--target", "exercises", "--parallel", JOBS};
    if (std::string_view(tool.programs) == "Debug") {
        build.insert(build.end(), {"--config", "Debug"});
    }
    harness::Process built(harness::command(CMAKE_PROGRAM, build));
    const harness::Ending ending = built.finish(std::chrono::minutes(10));
    if (harness::describe(ending) != "exit 0") {
        fs::remove(tree / "build" / "CMakeCache.txt");
    }
    ASSERT_EQ(harness::describe(ending), "exit 0") << built.out() << built.err();
}

// The first tool's tree, built once before its tests, which take turns in it.
TEST(LoopTree, Builds)
{
    buildtree(onetool);
}

class Loop : public testing::TestWithParam<Tool> {
protected:
    static fs::path tree() { return treeof(GetParam()); }
    static fs::path exercise(const std::string &name) { return tree() / "exercises" / (name + ".cpp"); }
    static std::string checker() { return (tree() / "build" / GetParam().programs / "exercises").string(); }

    void SetUp() override
    {
        // The first tool's tree is built before its tests (LoopTree.Builds);
        // the other's, in the builds stage, before each, so that it is never
        // a build of older sources.
        if (!fs::exists(tree() / "build" / "CMakeCache.txt") ||
            std::string_view(GetParam().name) == severaltool.name) {
            buildtree(GetParam());
            if (HasFatalFailure()) {
                return;
            }
        }
        // Each test starts from the exercises as shipped, and without the
        // copies that reset kept in an earlier test.
        for (const auto &entry : fs::directory_iterator(tree() / "exercises")) {
            if (entry.path().filename().string().find(".saved") != std::string::npos) {
                fs::remove(entry.path());
            }
        }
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

    // The checker run to its end with `args`, its first line.
    static std::string firstline(const std::vector<std::string> &args)
    {
        const harness::Result result = harness::run(harness::command(checker().c_str(), args));
        return result.out.substr(0, result.out.find('\n'));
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
    EXPECT_NE(result.out.find("4 of " + std::to_string(EXERCISE_COUNT) + " done\n"), std::string::npos);
    for (const char *tool : {"gmake", "make[", "ninja:", "FAILED:", "Error 1", "Building CXX", "Linking"}) {
        EXPECT_EQ(result.out.find(tool), std::string::npos) << "a build tool's line: " << tool;
        EXPECT_EQ(result.err.find(tool), std::string::npos) << "a build tool's line: " << tool;
    }
}

// A compile error whose mistake a later lesson teaches cites that lesson as
// ahead, as the checks' own hints do: exercise 1 with parameters that are
// references to const pointers, which lesson 5 teaches.
TEST_P(Loop, ACompileErrorTaughtAheadSaysSo)
{
    write(exercise("1_swap"), "void swappointers(int *const &first, int *const &second)\n{\n"
                              "    int *const held = first;\n    first = second;\n    second = held;\n}\n");
    const harness::Result result = harness::run(harness::command(checker().c_str(), {"1"}));
    EXPECT_NE(result.out.find("exercises/1_swap.cpp: does not compile\n"), std::string::npos) << result.out;
    std::string hint =
        result.out.substr(result.out.find("  hint: ") == std::string::npos ? 0 : result.out.find("  hint: "));
    hint.erase(std::remove(hint.begin(), hint.end(), '\n'), hint.end());
    while (hint.find("  ") != std::string::npos) {
        hint.replace(hint.find("  "), 2, " ");
    }
    EXPECT_NE(hint.find("(ahead: lessons/5-binding.md,"), std::string::npos) << result.out;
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
    EXPECT_NE(after.find("\n1 of " + std::to_string(EXERCISE_COUNT) + " done.  Watching"), std::string::npos)
        << after;
}

// reset 3 after an edit: the file is the shipped one, byte for byte, and
// the edit is kept where the checker says.
TEST_P(Loop, ResetPutsTheShippedFileBackAndKeepsTheEdit)
{
    const std::string shipped = read(exercise("3_replace"));
    const std::string edited = shipped + "// my attempt\n";
    write(exercise("3_replace"), edited);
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

// The checker goes by the files' content, never their times: a file put
// back as it was, whose time is older than the build's, or copied with an
// old time, is checked as it is.
TEST_P(Loop, GoesByContentNotTime)
{
    solve("3_replace");
    EXPECT_EQ(firstline({"3"}), "exercises/3_replace.cpp: done");
    ASSERT_EQ(harness::run(harness::command(checker().c_str(), {"reset", "3"})).ending.status, 0);
    EXPECT_EQ(firstline({"3"}), "exercises/3_replace.cpp: not done");
    // The solution, moved back over the shipped file: its time is the
    // solution's copy's, older than the build's last look at the file.
    fs::rename(tree() / "exercises" / "3_replace.saved.cpp", exercise("3_replace"));
    EXPECT_EQ(firstline({"3"}), "exercises/3_replace.cpp: done");
    write(exercise("3_replace"), read(tree() / "exercises" / "shipped" / "3_replace.cpp"));
    EXPECT_EQ(firstline({"3"}), "exercises/3_replace.cpp: not done");
    solve("3_replace");
    fs::last_write_time(exercise("3_replace"),
                        fs::last_write_time(tree() / "CMakeLists.txt") - std::chrono::hours(24 * 365));
    EXPECT_EQ(firstline({"3"}), "exercises/3_replace.cpp: done");
}

// A missing exercise is missing, not done, and reset brings it back.
TEST_P(Loop, AMissingExerciseIsMissing)
{
    const std::string shipped = read(exercise("3_replace"));
    fs::remove(exercise("3_replace"));
    const harness::Result result = harness::run(harness::command(checker().c_str()));
    EXPECT_NE(result.out.find("exercises/3_replace.cpp: missing: " + checker() +
                              " reset 3 puts it back as shipped\n"),
              std::string::npos)
        << result.out;
    EXPECT_NE(result.out.find("0 of "), std::string::npos) << result.out;
    const harness::Result reset = harness::run(harness::command(checker().c_str(), {"reset", "3"}));
    EXPECT_EQ(reset.out, "exercises/3_replace.cpp is back as shipped\n");
    EXPECT_EQ(read(exercise("3_replace")), shipped);
}

// Two checkers at once in one tree, each after an edit that the build must
// compile: both build what changed, in turn, and say the same.
TEST_P(Loop, TwoAtOnceSayTheSame)
{
    for (int round = 0; round < 4; ++round) {
        write(exercise("3_replace"), read(tree() / "exercises" / "solutions" / "3_replace.cpp") +
                                         "// round " + std::to_string(round) + "\n");
        harness::Process first(harness::command(checker().c_str()));
        harness::Process second(harness::command(checker().c_str()));
        first.finish(std::chrono::minutes(2));
        second.finish(std::chrono::minutes(2));
        EXPECT_EQ(first.out(), second.out()) << "round " << round;
        EXPECT_NE(first.out().find("exercises/3_replace.cpp: done\n"), std::string::npos) << first.out();
        EXPECT_EQ(first.out().find("could not be started"), std::string::npos) << first.out();
        EXPECT_EQ(second.out().find("could not be started"), std::string::npos) << second.out();
    }
}

// The learner's code runs only in a check: a global whose initialiser never
// ends costs the time limit once, not a wait before each check, and the
// verdict says it.
TEST_P(Loop, AGlobalThatNeverEndsCostsTheLimitOnce)
{
    write(exercise("1_swap"), "int forever()\n{\n    for (;;) {\n    }\n}\nint spun = forever();\n" +
                                  read(tree() / "exercises" / "solutions" / "1_swap.cpp"));
    const auto start = std::chrono::steady_clock::now();
    const harness::Result result = harness::run(harness::command(checker().c_str(), {"1"}), {});
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(15));
    EXPECT_NE(result.out.find("the check, before any call of yours, did not return within 3 seconds"),
              std::string::npos)
        << result.out;
}

// Not one process of a check outlives the checker, whatever the learner's
// code starts, and the verdict does not wait for them.
TEST_P(Loop, NothingOfACheckOutlivesTheChecker)
{
    write(exercise("1_swap"), "#include <unistd.h>\n\nvoid swappointers(int *&first, int *&second)\n{\n"
                              "    if (fork() == 0) {\n        sleep(20);\n        _exit(0);\n    }\n"
                              "    int *const held = first;\n    first = second;\n    second = held;\n}\n");
    harness::Options options = harness::command(checker().c_str());
    const std::string mark = "RESEAT_LOOP_MARK=" + std::to_string(std::random_device{}());
    options.env.push_back(mark);
    // The first run builds the check again; the second is the check alone,
    // which the processes it started would hold up until the time limit.
    harness::run(options);
    const auto start = std::chrono::steady_clock::now();
    const harness::Result result = harness::run(options);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2500));
    EXPECT_NE(result.out.find("exercises/1_swap.cpp: done\n"), std::string::npos) << result.out;
    EXPECT_FALSE(processes::outlive(mark)) << "a process of a check outlived the checker";
}

// Ctrl-C ends the checker, and its checks with it, even one whose
// learner's code spins before the check has begun (a global's initialiser),
// which no alarm of the check's own ends yet.
TEST_P(Loop, CtrlCEndsTheChecksToo)
{
    write(exercise("1_swap"), "int forever()\n{\n    for (;;) {\n    }\n}\nint spun = forever();\n" +
                                  read(tree() / "exercises" / "solutions" / "1_swap.cpp"));
    // Built first, so that the check is running when Ctrl-C comes.
    harness::run(harness::command(checker().c_str(), {"2"}));
    ASSERT_NE(firstline({"1"}), "exercises/1_swap.cpp: does not compile");
    harness::Options options = harness::command(checker().c_str(), {"1"});
    options.input = harness::Input::terminal;
    const std::string mark = "RESEAT_LOOP_MARK=" + std::to_string(std::random_device{}());
    options.env.push_back(mark);
    harness::Process checking(options);
    checking.watch(std::chrono::milliseconds(1000));
    ASSERT_TRUE(processes::running(mark)) << "the check is not running";
    checking.send("\x03");
    const harness::Ending ending = checking.finish(std::chrono::seconds(5));
    EXPECT_FALSE(ending.timedout);
    EXPECT_FALSE(processes::outlive(mark)) << "a check outlived the checker that Ctrl-C ended";
}

// What the checker shows of a call, replayed: each store in order, on the
// learner's own line, and the first wrong step marked with what it lost or
// broke (none where a step is right); a crash mid-call after the steps
// before it; an endless loop's steps capped; and no replay, said so, where
// the code takes the crash's signals for itself.
struct Replayed {
    const char *exercise;
    const char *code;
    std::vector<const char *> shows; // each a run of whole lines of what the checker writes
};

const std::vector<Replayed> replays = {
    {"1_swap",
     "void swappointers(int *&first, int *&second)\n{\n    first = second;\n    second = first;\n}\n",
     {"  what the call stored, in order:\n"
      "    1.  p: A -> B                 line 3: first = second;\n"
      "  > 2.  q: B -> B, no change      line 4: second = first;\n"
      "         wrong: q is left holding B: no later step stores into it, and done\n"
      "                would leave A; A, the address of x, has been in no box since\n"
      "                step 1\n"
      "  after it:\n"}},
    {"1_swap",
     "#include <utility>\nvoid swappointers(int *&first, int *&second)\n{\n    std::swap(first, second);\n"
     "    *first = 5;\n}\n",
     {"    1.  p: A -> B                 line 4: std::swap(first, second);\n"
      "    2.  q: B -> A                 line 4: std::swap(first, second);\n"
      "  > 3.  y: 2 -> 5                 line 5: *first = 5;\n"
      "         wrong: done leaves y holding 2, as it was\n"}},
    {"1_swap",
     "#include <utility>\nvoid swappointers(int *&first, int *&second)\n{\n    std::exchange(first, "
     "second);\n}\n",
     {"    1.  p: A -> B                 line 4: std::exchange(first, second);\n"
      "    (no step here is wrong in itself: done would make a store, or a delete, that\n"}},
    {"2_pointertopointer",
     "void order(int **first, int **second)\n{\n    if (first != nullptr && second != nullptr && *first > "
     "*second) {\n"
     "        int *const held = *first;\n        *first = *second;\n        *second = held;\n    }\n}\n",
     {"  > 1.  p: B -> A                 line 5: *first = *second;\n"}},
    {"5_uniqueptr",
     "#include <memory>\n\nstd::unique_ptr<int> adopt(int *&ptr)\n{\n    std::unique_ptr<int> owner(ptr);\n"
     "    return owner;\n}\n",
     {"    1.  owner: unset -> null      line 5: std::unique_ptr<int> owner(ptr);\n"
      "    2.  owner: null -> A          line 5: std::unique_ptr<int> owner(ptr);\n"}},
    {"6_pushback",
     "struct Node {\n    int value;\n    Node *next;\n};\n\nvoid pushback(Node *&head, int value)\n{\n"
     "    while (head->next != nullptr) {\n        head = head->next;\n    }\n"
     "    head->next = new Node{value, nullptr};\n}\n",
     {"  > 1.  head: A -> B              line 9: head = head->next;\n"
      "         wrong: done leaves head holding A, as it was\n"}},
    {"6_pushback",
     "struct Node {\n    int value;\n    Node *next;\n};\n\nvoid pushback(Node **head, int value)\n{\n"
     "    *head = new Node{value, *head};\n}\n",
     {"    1.  new: N, a node            line 8: *head = new Node{value, *head};\n"
      "    2.  N.value: unset -> 4       line 8: *head = new Node{value, *head};\n",
      "  > 3.  N.next: unset -> A        line 8: *head = new Node{value, *head};\n"
      "         wrong: N.next is left holding A: no later step stores into it, and done\n"
      "                would leave null\n"}},
    {"7_removeall",
     "struct Node {\n    int value;\n    Node *next;\n};\n\nvoid removeall(Node *&head, int value)\n{\n"
     "    Node **link = &head;\n    while (*link != nullptr) {\n        if ((*link)->value == value) {\n"
     "            delete *link;\n            *link = (*link)->next;\n        } else {\n"
     "            link = &(*link)->next;\n        }\n    }\n}\n",
     {"    1.  delete: B                 line 11: delete *link;\n",
      "    then the call read a node after deleting it, went through what it read, and\n"}},
    {"6_pushback",
     "struct Node {\n    int value;\n    Node *next;\n};\n\nvoid pushback(Node *&head, int value)\n{\n"
     "    for (;;) {\n        head = head == nullptr ? nullptr : head;\n    }\n}\n",
     {"    (and more: past so many steps, the replay stops)\n"}},
    {"3_replace",
     "void replace(int *&ptr, int value)\n{\n    *ptr = value;\n}\n",
     {"  > 1.  @A: 1 -> 2                line 3: *ptr = value;\n"
      "         wrong: done frees A, and stores nothing into it\n"}},
    {"6_pushback",
     "struct Node {\n    int value;\n    Node *next;\n};\n\nvoid pushback(Node *&head, int value)\n{\n"
     "    Node **link = &head;\n    while (*link != nullptr) {\n        link = &(*link)->next;\n    }\n"
     "    *link = new Node[1]{{value, nullptr}};\n}\n",
     {"    1.  new: X1, an array of 16 bytes  line 12: *link = new Node[1]{{value, n...\n"
      "    2.  a store into X1, at its byte 0  line 12: *link = new Node[1]{{value, ...\n"}},
    {"3_replace",
     "void replace(int *&ptr, int value)\n{\n    int *const scratch = new int[2000];\n    delete[] scratch;\n"
     "    ptr = new int(value);\n}\n",
     {"  (no replay of the call: it made a block larger than a page, whose stores the\n"}},
    {"1_swap",
     "#include <csignal>\nvoid swappointers(int *&first, int *&second)\n{\n    std::signal(SIGSEGV, "
     "SIG_DFL);\n"
     "    first = second;\n}\n",
     {"  (no replay of the call: your code changes what handles a crash's signals,\n"}},
};

TEST_P(Loop, ReplaysTheCallShown)
{
    for (const Replayed &replayed : replays) {
        write(exercise(replayed.exercise), replayed.code);
        const std::string number(std::string_view(replayed.exercise).substr(0, 1));
        const harness::Result result = harness::run(harness::command(checker().c_str(), {number}));
        for (const char *shown : replayed.shows) {
            EXPECT_NE(result.out.find(shown), std::string::npos) << "not shown:\n"
                                                                 << shown << "\nwhere the checker wrote:\n"
                                                                 << result.out;
        }
    }
}

// The replay of a wrong swap, as lesson 14 shows the whole verdict and
// lesson 1 its steps: the shipped file's comment, then the swap.
TEST_P(Loop, ShowsTheReplayTheLessonsShow)
{
    const std::string shipped = read(tree() / "exercises" / "shipped" / "1_swap.cpp");
    const std::string comment = shipped.substr(0, shipped.find("void swappointers"));
    write(exercise("1_swap"), comment + "void swappointers(int *&first, int *&second)\n{\n"
                                        "    first = second;\n    second = first;\n}\n");
    const harness::Result result = harness::run(harness::command(checker().c_str(), {"1"}));
    const auto sample = [](const std::string &page, const std::string &marker) {
        const std::size_t at = page.find(marker);
        const std::size_t start = at == std::string::npos ? 0 : at + marker.size();
        return at == std::string::npos ? std::string("(no sample)")
                                       : page.substr(start, page.find("```", start) - start);
    };
    const std::string checkerpage = read(fs::path(SOURCE_DIR) / "lessons" / "14-checker.md");
    EXPECT_EQ(result.out,
              sample(checkerpage, "<!-- marker: replay-swap -->\n```text\n$ build/exercises 1\n"));
    // And a crash mid-call, after two stores, as page 14 shows it.
    write(exercise("1_swap"), comment +
                                  "#include <iostream>\n\nvoid swappointers(int *&first, int *&second)\n{\n"
                                  "    std::cout << \"about to crash\\n\";\n    first = second;\n"
                                  "    second = nullptr;\n    *second = *first;\n}\n");
    const harness::Result crashed = harness::run(harness::command(checker().c_str(), {"1"}));
    EXPECT_EQ(crashed.out,
              sample(checkerpage, "<!-- marker: replay-crash -->\n```text\n$ build/exercises 1\n"));
    const std::string firstpage = read(fs::path(SOURCE_DIR) / "lessons" / "1-memory.md");
    const std::string steps = sample(firstpage, "<!-- marker: replay-steps -->\n```text\n");
    EXPECT_NE(result.out.find(steps), std::string::npos) << "lesson 1 shows:\n"
                                                         << steps << "\nthe checker:\n"
                                                         << result.out;
}

std::string nameof(const testing::TestParamInfo<Tool> &info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Tools, Loop, testing::Values(onetool, severaltool), nameof);

} // namespace
