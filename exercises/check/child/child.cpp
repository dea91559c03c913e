#include "child/child.hpp"

#include "child/crash.hpp"
#include "child/heap.hpp"
#include "child/replay.hpp"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>
#include <string>

namespace {

using failures::Failure;

// Where the records go, for the handlers below, which get nothing else: set
// once, first.
protocol::Write sendto = nullptr; // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

// Sends how the check failed, and ends the child.
[[noreturn]] void fail(Failure failure, const char *detail = "")
{
    replay::failed();
    protocol::sendfailure(sendto, failure, detail);
    std::_Exit(3);
}

void onfault(Failure failure, const char *detail)
{
    fail(failure, detail);
}

void crashed(Failure failure, const char *detail)
{
    fail(failure, detail);
}

extern "C" void onabort(int /*signal*/)
{
    fail(Failure::abort);
}

extern "C" void onexit()
{
    fail(Failure::exit);
}

void onterminate()
{
    fail(Failure::terminate);
}

// The learner's code may set handlers of its own for the signals that a
// crash raises, or that a replay uses: the checker is told once, as it can
// then replay none of its calls.
void ownhandlers()
{
    static bool told = false;
    if (!told && !crash::stillcaught()) {
        told = true;
        protocol::sendreplayed(sendto, "handler");
    }
}

void announce(const check::Call &call)
{
    ownhandlers();
    // A freed block written to by the call before shows now, as does a store
    // outside a block it made, and is that call's: its record is the last
    // one sent.
    if (heap::wrotefreed(true)) {
        fail(Failure::wrotefreed);
    }
    if (const char *const where = heap::overrun()) {
        fail(Failure::overrun, where);
    }
    protocol::sendcall(sendto, call);
    replay::announced();
}

} // namespace

void child::run(check::Check check, protocol::Write write, std::size_t replayed)
{
    sendto = write;
    if (replayed != noreplay) {
        replay::target(replayed, write);
    }
    crash::catchcrashes(crashed);
    // Whatever the learner's code writes reaches the parent at once, so that
    // a crash loses none of it: std::cout, in step with the C library's
    // stdout, writes straight through it.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    std::signal(SIGABRT, onabort);
    std::atexit(onexit);
    std::set_terminate(onterminate);
    heap::arm(onfault);
    check::Verdict verdict;
    try {
        verdict = check(announce);
    } catch (const std::bad_alloc &) {
        fail(Failure::outofmemory);
    } catch (const std::exception &exception) {
        fail(Failure::threw, exception.what());
    } catch (...) {
        fail(Failure::threw);
    }
    ownhandlers();
    // A freed block written to since, or a block made since written outside,
    // shows only now, the check over, and outweighs any verdict.
    if (heap::wrotefreed()) {
        fail(Failure::wrotefreed);
    }
    if (const char *const where = heap::overrun()) {
        fail(Failure::overrun, where);
    }
    const std::size_t watched = replay::watched();
    protocol::sendverdict(sendto, verdict, watched == ~std::size_t{0} ? "" : std::to_string(watched));
    std::_Exit(0);
}
