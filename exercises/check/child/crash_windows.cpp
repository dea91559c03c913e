// Catching a check's crashes on Windows: its structured exceptions, and no
// dialog box from the system or the C runtime to stop the child.
#include "child/crash.hpp"

#include "child/heap.hpp"

#include <array>
#include <cstdint>
#include <cstdio>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#ifdef _MSC_VER
#include <crtdbg.h>
#include <cstdlib>
#endif

namespace {

crash::Report told = nullptr; // NOLINT(cppcoreguidelines-avoid-non-const-global-variables): set once, first

LONG WINAPI oncrash(EXCEPTION_POINTERS *crash)
{
    const DWORD code = crash->ExceptionRecord->ExceptionCode;
    // An address read from a freed block, gone through: the second word of
    // an access violation's information is the address.
    if (code == EXCEPTION_ACCESS_VIOLATION && crash->ExceptionRecord->NumberParameters >= 2 &&
        heap::frompattern(static_cast<std::uintptr_t>(crash->ExceptionRecord->ExceptionInformation[1]))) {
        told(failures::Failure::readfreed, "");
    }
    switch (code) {
    case EXCEPTION_ACCESS_VIOLATION: told(failures::Failure::crash, "an access violation"); break;
    case EXCEPTION_STACK_OVERFLOW: told(failures::Failure::overflow, ""); break;
    case EXCEPTION_INT_DIVIDE_BY_ZERO: told(failures::Failure::crash, "a division by zero"); break;
    case EXCEPTION_ILLEGAL_INSTRUCTION: told(failures::Failure::crash, "an illegal instruction"); break;
    default: {
        std::array<char, 32> text{};
        std::snprintf(text.data(), text.size(), "exception 0x%08lX", static_cast<unsigned long>(code));
        told(failures::Failure::crash, text.data());
    }
    }
    return EXCEPTION_CONTINUE_SEARCH;
}

// A stack overflow ends some systems' processes (Wine's) before any
// unhandled-exception filter runs: it is caught first.
LONG WINAPI onoverflow(EXCEPTION_POINTERS *crash)
{
    if (crash->ExceptionRecord->ExceptionCode == EXCEPTION_STACK_OVERFLOW) {
        told(failures::Failure::overflow, "");
    }
    return EXCEPTION_CONTINUE_SEARCH;
}

} // namespace

void crash::catchcrashes(Report report)
{
    told = report;
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX);
    // Room for the handler to run after a stack overflow.
    ULONG reserve = 64 * 1024;
    SetThreadStackGuarantee(&reserve);
    SetUnhandledExceptionFilter(oncrash);
    AddVectoredExceptionHandler(1, onoverflow);
#ifdef _MSC_VER
    _set_abort_behavior(0, _WRITE_ABORT_MSG | _CALL_REPORTFAULT);
    for (const int kind : {_CRT_WARN, _CRT_ERROR, _CRT_ASSERT}) {
        _CrtSetReportMode(kind, _CRTDBG_MODE_FILE);
        _CrtSetReportFile(kind, _CRTDBG_FILE_STDERR);
    }
#endif
}

bool crash::stillcaught()
{
    // Windows lists no vectored handlers: a replay there sees a handler of
    // the learner's only as a store it never sees.
    return true;
}
