// The child's side of a check that every platform shares: the ways out of
// the check that the C++ library gives, the heap's faults, and the verdict.
#include "child.hpp"

#include "exercises.hpp"
#include "heap.hpp"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>

namespace {

extern "C" void onabort(int /*signal*/)
{
    child::fail(protocol::Failure::abort);
}

extern "C" void onexit()
{
    child::fail(protocol::Failure::exit);
}

void onterminate()
{
    child::fail(protocol::Failure::terminate);
}

} // namespace

// The checker's side, where it cannot start a child.
void child::cannotcheck(const char *why)
{
    std::fflush(stdout);
    std::fputs("exercises: cannot check: ", stderr);
    std::fputs(why, stderr);
    std::fputs("\n", stderr);
    std::exit(2);
}

void child::fail(protocol::Failure failure, const char *detail)
{
    protocol::sendfailure(failure, detail);
    std::_Exit(3);
}

void child::runcheck(std::size_t index)
{
    // Whatever the learner's code writes reaches the parent at once, so that
    // a crash loses none of it: std::cout, in step with the C library's
    // stdout, writes straight through it.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    std::signal(SIGABRT, onabort);
    std::atexit(onexit);
    std::set_terminate(onterminate);
    check::Verdict verdict;
    try {
        verdict = check::exercises.at(index).check();
    } catch (const std::exception &exception) {
        fail(protocol::Failure::threw, exception.what());
    } catch (...) {
        fail(protocol::Failure::threw);
    }
    // A freed block written to since shows only now, the check over, and
    // outweighs any verdict.
    if (heap::writtenafterfree()) {
        fail(protocol::Failure::wrotefreed);
    }
    protocol::sendverdict(verdict.done, verdict.saw, verdict.hint, verdict.more);
    std::_Exit(0);
}

void heap::fault(Fault fault)
{
    switch (fault) {
    case Fault::doubledelete: child::fail(protocol::Failure::doubledelete);
    case Fault::foreigndelete: child::fail(protocol::Failure::foreigndelete);
    case Fault::arrayofsingle: child::fail(protocol::Failure::arrayofsingle);
    case Fault::singleofarray: child::fail(protocol::Failure::singleofarray);
    case Fault::freeofnew: child::fail(protocol::Failure::freeofnew);
    case Fault::deleteofmalloc: child::fail(protocol::Failure::deleteofmalloc);
    }
    child::fail(protocol::Failure::foreigndelete);
}
