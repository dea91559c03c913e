// The exercises' checker run whole, as a learner runs build/exercises: as
// shipped, as the README's sample run shows it; copied with its exercises
// into another tree, as a moved tree is, where an exercise edited since the
// build gets no verdict but "build again"; and from a path longer than
// Windows allows a program to be started by.  Also, that the hints send the
// learner to sections of the lesson pages that come before the exercise, and
// that the README's course table and the lessons' "Your turn" lines say of
// each exercise what its row says.  Then the cases' program, run
// as a checker of other versions (exercises_test.cpp): only the first
// exercise not done gets its hint, the count and the exit status follow what
// is done, and each verdict is written once, even when a check ends the
// program.
#include "course.hpp"
#include "harness.hpp"
#include "suite.hpp"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using harness::Options;

constexpr const char *launcher = RESEAT_LAUNCHER; // what starts the checkers; empty: they start themselves

// How many exercises there are, from the build's list of them.
constexpr std::size_t exercisecount = EXERCISE_COUNT;

// Runs `program` with `args`, through the launcher if there is one, with
// the environment `env` on top of the test's own, in the folder `dir` (or
// the test's own).
harness::Result check(const std::string &program, std::vector<std::string> args = {},
                      std::vector<std::string> env = {}, const std::string &dir = {})
{
    Options options;
    if (std::string_view(launcher).empty()) {
        options = harness::command(program.c_str(), std::move(args));
    } else {
        args.insert(args.begin(), program);
        options = harness::command(launcher, std::move(args));
    }
    options.env.insert(options.env.end(), env.begin(), env.end());
    options.dir = dir;
    harness::Result result = harness::run(options);
    // Windows ends lines with CR LF.
    for (std::size_t at = result.out.find("\r\n"); at != std::string::npos;
         at = result.out.find("\r\n", at)) {
        result.out.erase(at, 1);
    }
    return result;
}

std::size_t count(const std::string &text, std::string_view what)
{
    std::size_t found = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) {
        ++found;
    }
    return found;
}

std::string read(const std::filesystem::path &path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Source text with adjacent string literals joined into one, as the
// compiler joins them: "ab" "cd" is "abcd".
std::string joinedliterals(std::string text)
{
    for (std::size_t at = text.find('"'); at != std::string::npos; at = text.find('"', at + 1)) {
        const std::size_t next = text.find_first_not_of(" \t\r\n", at + 1);
        if (next != std::string::npos && next > at + 1 && text[next] == '"' && text[at - 1] != '\\') {
            text.erase(at, next - at + 1);
        }
    }
    return text;
}

// The course's sample run of the checker, on its page about the checker: the
// block after the marker that starts with the command, less the command and
// the prompt after.
TEST(Shipped, WritesWhatTheCourseShows)
{
    const std::string readme = read(std::filesystem::path(LESSONS_DIR) / "14-checker.md");
    const std::string marker = "<!-- marker: exercises-run -->\n```text\n$ build/exercises\n";
    const std::size_t at = readme.find(marker);
    ASSERT_NE(at, std::string::npos) << "lessons/14-checker.md has no sample run after its marker";
    const std::size_t start = at + marker.size();
    const std::string sample = readme.substr(start, readme.find("$\n```", start) - start);
    // Started as the page starts it, build/exercises, whose commands it
    // suggests are named so: from a folder where build/exercises leads to
    // the checker.  (Under Wine, by the name it was started by, in its place.)
    const std::filesystem::path asshown = std::filesystem::path(WORK_DIR) / "asshown";
    std::filesystem::remove_all(asshown);
    std::filesystem::create_directories(asshown / "build");
    harness::Result result;
    if (std::string_view(launcher).empty()) {
        std::filesystem::create_symlink(EXERCISES_PROGRAM, asshown / "build" / "exercises");
        result = check("build/exercises", {}, {}, asshown.string());
    } else {
        result = check(EXERCISES_PROGRAM);
        const std::string before = "give its number: ";
        const std::size_t named = result.out.find(before);
        const std::size_t end = result.out.find(' ', named + before.size());
        if (named != std::string::npos && end != std::string::npos) {
            result.out.replace(named + before.size(), end - named - before.size(), "build/exercises");
        }
    }
    EXPECT_EQ(result.out, sample);
    EXPECT_EQ(harness::describe(result.ending), "exit 1");
}

// A checker of other versions: the table named, and what must be seen.
struct Table {
    const char *name;
    std::size_t done;   // how many are done, of them all
    const char *hinted; // the one exercise shown with what was seen and a hint, or ""
};

void PrintTo(const Table &table, std::ostream *out)
{
    *out << table.name;
}

class Tables : public testing::TestWithParam<Table> {};

TEST_P(Tables, HintTheFirstNotDoneOnly)
{
    const Table &table = GetParam();
    const harness::Result result =
        check(EXERCISES_TEST_PROGRAM, {}, {std::string("RESEAT_CHECKER_TABLE=") + table.name});
    SCOPED_TRACE("the checker wrote:\n" + result.out + "on standard error:\n" + result.err);
    EXPECT_EQ(result.out.substr(result.out.rfind('\n', result.out.size() - 2) + 1),
              std::to_string(table.done) + " of " + std::to_string(exercisecount) + " done\n");
    EXPECT_EQ(harness::describe(result.ending), table.done == exercisecount ? "exit 0" : "exit 1");
    // Each exercise has one verdict, whatever its check did.
    EXPECT_EQ(count(result.out, ".cpp: done\n") + count(result.out, ".cpp: not done\n"), exercisecount);
    EXPECT_EQ(count(result.out, ".cpp: done\n"), table.done);
    EXPECT_EQ(count(result.out, "\n  saw:  "), *table.hinted == '\0' ? 0U : 1U);
    EXPECT_EQ(count(result.out, "\n  more: "), 0U);
    if (*table.hinted != '\0') {
        EXPECT_NE(result.out.find(std::string(table.hinted) + ": not done\n  saw:  "), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(Checkers, Tables,
                         testing::Values(Table{"firstsolved", 1, "exercises/2_pointertopointer.cpp"},
                                         Table{"solved", exercisecount, ""},
                                         // 1 and 3 done, each with a helper of its own, named alike.
                                         Table{"helpers", 2, "exercises/2_pointertopointer.cpp"},
                                         // 5 ends the program; nothing before it is written twice.
                                         Table{"lastexits", 0, "exercises/1_swap.cpp"}),
                         suite::byname);

// Every exercise done, the checker ends with what the course covered, made
// of the exercises' rows: as learners have always read it.  Until then it
// does not say it.
TEST(Solved, EndsWithWhatTheCourseCovered)
{
    const std::string end =
        "\nAll 8 done: that is the course.  You have moved a caller's pointer through an\n"
        "int *& and an int **, freed and handed over the ints that pointers own,\n"
        "chosen what a parameter accepts, and moved the pointers inside a linked list.\n"
        "Compare your answers with exercises/solutions/, each with why it works, and\n"
        "read on where the course goes further, from lessons/8-machine.md on.\n"
        "8 of 8 done\n";
    const harness::Result solved = check(EXERCISES_TEST_PROGRAM, {}, {"RESEAT_CHECKER_TABLE=solved"});
    ASSERT_GE(solved.out.size(), end.size()) << solved.out;
    EXPECT_EQ(solved.out.substr(solved.out.size() - end.size()), end);
    const harness::Result first = check(EXERCISES_TEST_PROGRAM, {}, {"RESEAT_CHECKER_TABLE=firstsolved"});
    EXPECT_EQ(first.out.find("that is the course"), std::string::npos) << first.out;
}

// A tree with build/exercises, its checks' programs and what the build
// wrote beside them copied into it, at the same place as in this tree, and
// the exercises as shipped: a tree moved since the build.
class MovedTree : public testing::Test {
protected:
    void SetUp() override
    {
        namespace fs = std::filesystem;
        tree_ = fs::path(WORK_DIR) / testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(tree_);
        const fs::path built = fs::path(EXERCISES_PROGRAM).parent_path();
        const fs::path place = tree_ / built.lexically_relative(SOURCE_DIR);
        fs::create_directories(place);
        fs::copy(fs::path(SOURCE_DIR) / "exercises", tree_ / "exercises", fs::copy_options::recursive);
        checker_ = place / fs::path(EXERCISES_PROGRAM).filename();
        // And beside it, the programs of the checks (exercises_1_swap, ...)
        // and the file that tells where the tree is (exercises.tree).
        const std::string stem = fs::path(EXERCISES_PROGRAM).stem().string();
        for (const auto &entry : fs::directory_iterator(built)) {
            const std::string name = entry.path().filename().string();
            const bool check = name.rfind(stem + "_", 0) == 0 && name.size() > stem.size() + 1 &&
                               std::isdigit(static_cast<unsigned char>(name[stem.size() + 1])) != 0;
            if (entry.is_regular_file() && (check || entry.path().stem() == stem)) {
                fs::copy_file(entry.path(), place / name);
            }
        }
    }
    void TearDown() override { std::filesystem::remove_all(tree_); }

    const std::filesystem::path &tree() const { return tree_; }
    const std::filesystem::path &checker() const { return checker_; }

private:
    std::filesystem::path tree_;
    std::filesystem::path checker_;
};

TEST_F(MovedTree, GetsVerdicts)
{
    const harness::Result result = check(checker().string(), {"3"});
    EXPECT_EQ(result.out.rfind("exercises/3_replace.cpp: not done\n", 0), 0U) << result.out;
}

// Written again without a change, as an editor may, the file is the same.
TEST_F(MovedTree, TouchedChangesNothing)
{
    const auto file = tree() / "exercises" / "3_replace.cpp";
    std::filesystem::last_write_time(file,
                                     std::filesystem::last_write_time(checker()) + std::chrono::hours(1));
    const harness::Result result = check(checker().string(), {"3"});
    EXPECT_EQ(result.out.rfind("exercises/3_replace.cpp: not done\n", 0), 0U) << result.out;
}

// An exercise edited since the build gets no verdict, but "build again",
// whether checked alone or with the others.
TEST_F(MovedTree, EditedSaysBuildAgain)
{
    std::ofstream(tree() / "exercises" / "3_replace.cpp", std::ios::app) << "// edited\n";
    const std::string changed = "exercises/3_replace.cpp: changed since the checker was built: build again\n"
                                "  (if the build fails, the compiler's error says why)\n";
    for (const std::vector<std::string> &args : {std::vector<std::string>{}, std::vector<std::string>{"3"}}) {
        const harness::Result result = check(checker().string(), args);
        EXPECT_NE(result.out.find(changed), std::string::npos) << result.out;
        EXPECT_EQ(result.out.find("exercises/3_replace.cpp: done"), std::string::npos) << result.out;
        EXPECT_EQ(result.out.find("exercises/3_replace.cpp: not done"), std::string::npos) << result.out;
        EXPECT_EQ(harness::describe(result.ending), "exit 1");
    }
}

// A check's process reads nothing of the checker's standard input: an
// exercise that reads std::cin gets the same verdict, as fast, whether the
// checker's input is at its end or a pipe that stays open, as under
// `sleep 5 | build/exercises`.
TEST(Input, IsNotTheChecks)
{
    const auto options = []() {
        Options each = std::string_view(launcher).empty()
                           ? harness::command(EXERCISES_TEST_PROGRAM, {})
                           : harness::command(launcher, {EXERCISES_TEST_PROGRAM});
        each.env.emplace_back("RESEAT_CHECKER_TABLE=readsinput");
        return each;
    };
    auto start = std::chrono::steady_clock::now();
    const harness::Result atend = harness::run(options());
    const auto atendtook = std::chrono::steady_clock::now() - start;
    harness::Process open(options());
    start = std::chrono::steady_clock::now();
    const harness::Ending ending = open.finish();
    const auto opentook = std::chrono::steady_clock::now() - start;
    open.endinput();
    EXPECT_FALSE(ending.timedout);
    EXPECT_EQ(open.out(), atend.out);
    EXPECT_NE(atend.out.find("exercises/1_swap.cpp: done"), std::string::npos) << atend.out;
    // A check that waited for the input would wait until its time limit, 3
    // seconds, and not be done: the output above says so first.  (Under
    // Wine on a loaded machine, the same run may take two seconds longer.)
    EXPECT_LT(opentook, atendtook + std::chrono::milliseconds(2700));
}

// Whether a file of exercises/ is one of the learner's versions that
// build/exercises reset kept, 3_replace.saved.cpp, 3_replace.saved2.cpp and
// so on, which git does not track.
bool kept(const std::filesystem::path &file)
{
    const std::string saved = file.stem().extension().string();
    return file.extension() == ".cpp" && saved.rfind(".saved", 0) == 0 &&
           saved.find_first_not_of("0123456789", 6) == std::string::npos;
}

// The copies that build/exercises reset puts back are the exercises as they
// ship, byte for byte, one for each exercise.  (The tests run on the
// exercises as they come, unedited; the versions that reset kept are the
// learner's, and left alone.)
TEST(Exercises, ShipAsTheirCopies)
{
    const std::filesystem::path exercises = std::filesystem::path(SOURCE_DIR) / "exercises";
    std::size_t copies = 0;
    for (const auto &entry : std::filesystem::directory_iterator(exercises)) {
        if (entry.path().extension() == ".cpp" && !kept(entry.path())) {
            const std::filesystem::path copy = exercises / "shipped" / entry.path().filename();
            ASSERT_TRUE(std::filesystem::exists(copy))
                << entry.path().filename() << " has no copy as shipped";
            EXPECT_EQ(read(entry.path()), read(copy)) << entry.path().filename() << " differs from its copy";
            ++copies;
        }
    }
    EXPECT_EQ(static_cast<std::ptrdiff_t>(copies),
              std::distance(std::filesystem::directory_iterator(exercises / "shipped"),
                            std::filesystem::directory_iterator()))
        << "exercises/shipped/ holds a copy of no exercise";
}

// From a path longer than Windows' MAX_PATH, 260 characters, the checker
// still starts its children.
TEST(LongPath, AllSolvedAreAllDone)
{
    std::filesystem::path dir = std::filesystem::path(WORK_DIR);
    for (int i = 0; i < 4; ++i) {
        dir /= std::string(64, 'l');
    }
    std::filesystem::create_directories(dir);
    const auto copy = dir / std::filesystem::path(EXERCISES_TEST_PROGRAM).filename();
    std::filesystem::copy_file(EXERCISES_TEST_PROGRAM, copy,
                               std::filesystem::copy_options::overwrite_existing);
    const harness::Result result = check(copy.string(), {}, {"RESEAT_CHECKER_TABLE=solved"});
    const std::string all = std::to_string(exercisecount);
    EXPECT_EQ(result.out.substr(result.out.rfind('\n', result.out.size() - 2) + 1),
              all + " of " + all + " done\n")
        << result.out << result.err;
    EXPECT_EQ(harness::describe(result.ending), "exit 0");
}

// A lesson page's headings, without backquotes, as the hints write plain
// text, each with its line and its level (1 for the page's title, 2 for a
// section, and so on); and the line of each exercise's "Your turn" on it, by
// number.
struct Outline {
    struct Heading {
        std::string title;
        std::size_t line;
        std::size_t level;
    };
    std::vector<Heading> headings;
    std::map<std::size_t, std::size_t> turns; // exercise, line
};

Outline outline(const std::string &text)
{
    Outline found;
    std::istringstream lines(text);
    std::size_t number = 0;
    const std::string turn = "**Your turn: exercise ";
    for (std::string line; std::getline(lines, line); ++number) {
        if (line.rfind('#', 0) == 0 && line.find("# ") != std::string::npos) {
            std::string title = line.substr(line.find("# ") + 2);
            title.erase(std::remove(title.begin(), title.end(), '`'), title.end());
            found.headings.push_back({title, number, line.find("# ") + 1});
        }
        for (std::size_t at = line.find(turn); at != std::string::npos; at = line.find(turn, at + 1)) {
            const std::string rest = line.substr(at + turn.size());
            const std::size_t digits = rest.find_first_not_of("0123456789");
            if (digits != 0 && digits != std::string::npos && rest.compare(digits, 3, ".**") == 0) {
                found.turns.emplace(std::stoul(rest.substr(0, digits)), number);
            }
        }
    }
    return found;
}

// The lesson pages, lessons/N-name.md, by their number N: the reading order.
std::map<std::size_t, std::filesystem::path> lessonpages()
{
    std::map<std::size_t, std::filesystem::path> found;
    for (const auto &entry : std::filesystem::directory_iterator(LESSONS_DIR)) {
        const std::string name = entry.path().filename().string();
        const std::size_t dash = name.find('-');
        if (entry.path().extension() == ".md" && dash != 0 && dash != std::string::npos &&
            name.find_first_not_of("0123456789") == dash) {
            found.emplace(std::stoul(name.substr(0, dash)), entry.path());
        }
    }
    return found;
}

// Where exercise `exercise`'s "Your turn" is: its page's number and line;
// {0, 0} if no page has it.
std::pair<std::size_t, std::size_t> turnof(std::size_t exercise)
{
    for (const auto &[number, path] : lessonpages()) {
        const Outline lesson = outline(read(path));
        if (const auto found = lesson.turns.find(exercise); found != lesson.turns.end()) {
            return {number, found->second};
        }
    }
    return {0, 0};
}

// A section that a hint sends the learner to: (lessons/N-name.md, "Title"),
// quoted in the source as \"Title\", to read again; or, where the section
// comes later in the course and the hint says so, (ahead: lessons/N-name.md,
// "Title").
struct Citation {
    std::string page; // N-name.md
    std::string title;
    bool ahead;
};

std::vector<Citation> cited(const std::string &source)
{
    const std::string text = joinedliterals(source);
    const std::string between = ", \\\"";
    std::vector<Citation> found;
    for (const auto &[reference, ahead] :
         {std::pair<std::string, bool>{"(lessons/", false}, {"(ahead: lessons/", true}}) {
        for (std::size_t at = text.find(reference); at != std::string::npos;
             at = text.find(reference, at + 1)) {
            const std::size_t page = at + reference.size();
            const std::size_t start = text.find(between, page);
            const std::size_t end = start == std::string::npos ? start : text.find("\\\")", start);
            if (end != std::string::npos) {
                found.push_back({text.substr(page, start - page),
                                 text.substr(start + between.size(), end - start - between.size()), ahead});
            }
        }
    }
    return found;
}

// The exercise, counted from 1, that the hints of a file of the checker
// (under `root`) are given for: exercise N's check's (N_name.hpp, .cpp); for
// a file that checks include (checks/list.hpp), the first exercise whose
// check includes it; for any other file, any exercise, so the first.
std::size_t exerciseof(const std::filesystem::path &file, const std::filesystem::path &root)
{
    const std::string name = file.filename().string();
    if (name[0] >= '1' && name[0] <= '9') {
        return static_cast<std::size_t>(name[0] - '0');
    }
    const std::string include = "#include \"" + file.lexically_relative(root).generic_string() + "\"";
    std::size_t first = 0;
    for (const auto &entry : std::filesystem::recursive_directory_iterator(root)) {
        const std::string other = entry.path().filename().string();
        if (other[0] >= '1' && other[0] <= '9' && entry.path().extension() == ".hpp" &&
            read(entry.path()).find(include) != std::string::npos) {
            const auto number = static_cast<std::size_t>(other[0] - '0');
            first = first == 0 ? number : std::min(first, number);
        }
    }
    return first == 0 ? 1 : first;
}

// Every section that a hint sends the learner to is a section's heading,
// not the page's title, or the start of one, on the lesson page the hint
// names, and comes before the exercise the hint is given for: on an earlier
// page, or on the exercise's own page before its "Your turn".  A hint sends
// the learner back, never ahead to what the course has not taught yet,
// unless it says that it does, "(ahead: ...)", and then the section is
// indeed ahead.  A page or section renamed, removed or moved fails here, not
// in front of a learner.
TEST(Lessons, HintsNameSectionsBeforeTheirExercise)
{
    const auto lessons = lessonpages();
    std::size_t named = 0;
    const std::filesystem::path root = std::filesystem::path(SOURCE_DIR) / "exercises" / "check";
    for (const auto &entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) {
            continue;
        }
        const std::size_t exercise = exerciseof(entry.path(), root);
        const auto [turnpage, turnline] = turnof(exercise);
        for (const Citation &citation : cited(read(entry.path()))) {
            ++named;
            const std::string file = entry.path().filename().string();
            const auto page = std::find_if(lessons.begin(), lessons.end(), [&](const auto &each) {
                return each.second.filename() == citation.page;
            });
            if (page == lessons.end()) {
                ADD_FAILURE() << file << " sends the learner to lessons/" << citation.page
                              << ", which is no lesson page";
                continue;
            }
            const Outline lesson = outline(read(page->second));
            const auto heading = std::find_if(
                lesson.headings.begin(), lesson.headings.end(), [&](const Outline::Heading &each) {
                    return each.level > 1 && each.title.rfind(citation.title, 0) == 0;
                });
            if (heading == lesson.headings.end()) {
                ADD_FAILURE() << file << " sends the learner to \"" << citation.title << "\" on lessons/"
                              << citation.page << ", where no section's heading starts with it";
                continue;
            }
            const bool ahead = turnpage == 0 || page->first > turnpage ||
                               (page->first == turnpage && heading->line > turnline);
            if (ahead && !citation.ahead) {
                ADD_FAILURE() << file << " sends the learner of exercise " << exercise << " ahead, to \""
                              << citation.title << "\" on lessons/" << citation.page;
            } else if (!ahead && citation.ahead) {
                ADD_FAILURE() << file << " says that \"" << citation.title << "\" on lessons/"
                              << citation.page << " is ahead of exercise " << exercise
                              << ", which comes after it";
            }
        }
    }
    EXPECT_GT(named, 0U) << "no hint names a section of a lesson page";
}

// The debugger session is the step that shows the reseat happening: the
// course shows it after the memory drawing, before the second exercise.
TEST(Lessons, ShowTheDebuggerBeforeTheSecondExercise)
{
    const auto [turnpage, turnline] = turnof(2);
    ASSERT_NE(turnpage, 0U) << "no lesson page has \"Your turn: exercise 2.\"";
    std::size_t found = 0;
    for (const auto &[number, path] : lessonpages()) {
        const std::string text = read(path);
        const std::size_t session = text.find("<!-- marker: gdb-session -->");
        if (session == std::string::npos) {
            continue;
        }
        ++found;
        const auto line = static_cast<std::size_t>(
            std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(session), '\n'));
        EXPECT_TRUE(number < turnpage || (number == turnpage && line < turnline))
            << path << " shows the gdb session after exercise 2";
    }
    EXPECT_EQ(found, 1U) << "the gdb session is on no lesson page, or on more than one";
}

// The README's course table, each line with a lesson page: the page, and
// what the line says of its exercises.
std::map<std::string, std::string> coursetable()
{
    std::map<std::string, std::string> table;
    std::istringstream lines(read(README_FILE));
    const std::string link = "](lessons/";
    for (std::string line; std::getline(lines, line);) {
        const std::size_t at = line.find(link);
        const std::size_t end = line.find(')', at);
        const std::size_t cell = line.find(" | ", end);
        if (line.rfind("| [", 0) == 0 && at != std::string::npos && end != std::string::npos &&
            cell != std::string::npos && line.size() >= cell + 5 &&
            line.compare(line.size() - 2, 2, " |") == 0) {
            table[line.substr(at + 2, end - at - 2)] = line.substr(cell + 3, line.size() - cell - 5);
        }
    }
    return table;
}

// The README's course table lists every exercise under the lesson page of
// its row, by its number and its row's title: "1: swap two pointers", or for
// a page with several, "6, 7 and 8: put at the end, remove all, insert in
// order".  An exercise added, moved or renamed in its row and not in the
// README fails here.
TEST(Readme, CourseTableListsEachExerciseUnderItsLesson)
{
    std::map<std::string, std::vector<std::size_t>> onpage; // the exercises, by their page
    for (std::size_t i = 0; i < course::rows.size(); ++i) {
        onpage[std::string(course::rows.at(i).page)].push_back(i);
    }
    const std::map<std::string, std::string> table = coursetable();
    ASSERT_FALSE(table.empty()) << "the README has no course table";
    for (const auto &[page, exercises] : onpage) {
        std::string numbers;
        std::string titles;
        for (std::size_t k = 0; k < exercises.size(); ++k) {
            const std::string separator = k == 0 ? "" : k + 1 == exercises.size() ? " and " : ", ";
            numbers += separator + std::to_string(exercises.at(k) + 1);
            titles += (k == 0 ? "" : ", ") + std::string(course::rows.at(exercises.at(k)).title);
        }
        const auto line = table.find(page);
        if (line == table.end()) {
            ADD_FAILURE() << "the README's course table has no line for " << page << ", the page of exercise "
                          << numbers;
            continue;
        }
        std::string expected = numbers;
        expected += ": ";
        expected += titles;
        EXPECT_EQ(line->second, expected) << "the README's course table, on " << page;
    }
    // A lesson without exercises says so, and names none.
    for (const auto &[page, cell] : table) {
        if (onpage.count(page) == 0) {
            EXPECT_EQ(cell.rfind("none: ", 0), 0U)
                << "the README's course table, on " << page << ": " << cell;
        }
    }
}

// Each exercise's "Your turn" is on its row's page, in its row's section,
// and its paragraph names the exercise's own file first; no other page has
// it, and no page has one for an exercise without a row.
TEST(Lessons, YourTurnNamesTheFileOfItsRow)
{
    std::map<std::size_t, std::size_t> pages; // an exercise, and how many pages have its "Your turn"
    for (const auto &[number, path] : lessonpages()) {
        const std::string text = read(path);
        const std::string page = "lessons/" + path.filename().string();
        const Outline lesson = outline(text);
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        for (const auto &[exercise, at] : lesson.turns) {
            ++pages[exercise];
            if (exercise == 0 || exercise > course::rows.size()) {
                ADD_FAILURE() << page << " has a \"Your turn\" for exercise " << exercise
                              << ", which has no row";
                continue;
            }
            const course::Row &row = course::rows.at(exercise - 1);
            EXPECT_EQ(page, row.page) << "exercise " << exercise << "'s \"Your turn\"";
            std::string section(row.section);
            section.erase(std::remove(section.begin(), section.end(), '`'), section.end());
            std::string under;
            for (const Outline::Heading &heading : lesson.headings) {
                if (heading.line < at && heading.level == 2) {
                    under = heading.title;
                }
            }
            EXPECT_EQ(under.rfind(section, 0), 0U)
                << "exercise " << exercise << "'s \"Your turn\" on " << page << " is under \"" << under
                << "\", not \"" << section << "\"";
            std::string paragraph;
            for (std::size_t i = at; i < lines.size() && !lines.at(i).empty(); ++i) {
                paragraph += lines.at(i) + "\n";
            }
            const std::string link = "](../exercises/";
            const std::size_t file = paragraph.find(link);
            const std::size_t end = paragraph.find(')', file);
            EXPECT_TRUE(file != std::string::npos && end != std::string::npos &&
                        paragraph.substr(file + link.size(), end - file - link.size()) ==
                            std::string(row.name) + ".cpp")
                << "exercise " << exercise << "'s \"Your turn\" on " << page << " names another file first:\n"
                << paragraph;
        }
    }
    for (std::size_t exercise = 1; exercise <= course::rows.size(); ++exercise) {
        EXPECT_EQ(pages[exercise], 1U)
            << "exercise " << exercise << "'s \"Your turn\" is on " << pages[exercise] << " lesson pages";
    }
}

// CMakePresets.json is read by every IDE the course names: schema version 3
// at most, which Visual Studio 2019 16.10 and later, every release of VS
// Code's CMake Tools, CLion and CMake 3.21 or later read; and it asks for
// no newer CMake than the project itself, 3.22.
TEST(Presets, AreReadByEveryIde)
{
    const std::string presets = read(std::filesystem::path(SOURCE_DIR) / "CMakePresets.json");
    // The number after a key, such as "version": 3.
    const auto number = [&presets](const std::string &key) {
        const std::size_t at = presets.find('"' + key + "\":");
        return at == std::string::npos ? -1 : std::stoi(presets.substr(at + key.size() + 3));
    };
    EXPECT_GE(number("version"), 1);
    EXPECT_LE(number("version"), 3);
    EXPECT_EQ(number("major"), 3);
    EXPECT_LE(number("minor"), 22);
}

// The standard headers that an exercise includes are included before it,
// outside the namespace that the check includes it in, by the header the
// build writes for it: any standard header works in an exercise.
TEST(ExerciseHeader, IncludesTheStandardHeadersTheExerciseNames)
{
    const std::filesystem::path dir = std::filesystem::path(WORK_DIR) / "header";
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "1_swap.cpp")
        << "#include <map>\n  #  include <deque> // a queue\n#include \"mine.hpp\"\n";
    const harness::Result result = harness::run(harness::command(
        CMAKE_PROGRAM, {"-DFILE=" + (dir / "1_swap.cpp").string(), "-DNAME=exercises/1_swap.cpp",
                        "-DOUTPUT=" + (dir / "exercise_1_swap.hpp").string(), "-P",
                        std::string(SOURCE_DIR) + "/cmake/exercisefile.cmake"}));
    ASSERT_EQ(harness::describe(result.ending), "exit 0") << result.err;
    const std::string header = read(dir / "exercise_1_swap.hpp");
    EXPECT_NE(header.find("\n#include <map>\n"), std::string::npos) << header;
    EXPECT_NE(header.find("\n#include <deque>\n"), std::string::npos) << header;
    EXPECT_EQ(header.find("mine.hpp"), std::string::npos) << header;
    EXPECT_LT(header.find("#include <deque>"), header.find("#define EXERCISE ")) << header;
}

} // namespace
