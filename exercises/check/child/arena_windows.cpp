// A replay's platform on Windows (arena.hpp): pages from VirtualAlloc,
// closed with VirtualProtect; a store into a closed page raises an access
// violation, which a vectored handler, called before any other, takes where
// it is a write into the arena (anything else goes on to the crash
// handlers), setting the processor's trap flag in the context it returns
// to, so that the store runs and a single-step exception follows at once.
// Only on x86-64.
#include "child/arena.hpp"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <vector>

#if defined(_M_X64) || defined(__x86_64__)

namespace {

// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables)
arena::Handlers told;
void *handler = nullptr;
DWORD thread = 0;
bool stepping = false;        // a store of the arena's is under way
std::uintptr_t loadedat = 0;  // where the program's file is, in memory
std::uintptr_t preferred = 0; // and where its file would have it, as its line tables do
std::uintptr_t textstart = 0; // the program's code, in memory
std::uintptr_t textend = 0;
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)

constexpr DWORD trapflag = 0x100;

// The addresses of the calls that the faulting instruction is in, from the
// registers as the exception's context has them (arena.hpp).
std::size_t walk(const CONTEXT &context, std::array<std::uintptr_t, arena::framesmost> &into)
{
    const auto at = static_cast<std::uintptr_t>(context.Rip);
    return arena::walk(at, static_cast<std::uintptr_t>(context.Rsp), static_cast<std::uintptr_t>(context.Rbp),
                       at >= textstart && at < textend, into.data(), into.size());
}

LONG WINAPI onexception(EXCEPTION_POINTERS *exception)
{
    const EXCEPTION_RECORD &record = *exception->ExceptionRecord;
    CONTEXT &context = *exception->ContextRecord;
    // The first word of an access violation's information says whether it
    // was a write (1); the second is the address.
    if (record.ExceptionCode == EXCEPTION_ACCESS_VIOLATION && record.NumberParameters >= 2 &&
        record.ExceptionInformation[0] == 1) {
        std::array<std::uintptr_t, arena::framesmost> frames{};
        const std::size_t count = walk(context, frames);
        if (told.store(static_cast<std::uintptr_t>(record.ExceptionInformation[1]), frames.data(), count)) {
            if (GetCurrentThreadId() != thread) {
                told.elsewhere();
            }
            stepping = true;
            context.EFlags |= trapflag;
            return EXCEPTION_CONTINUE_EXECUTION;
        }
    }
    if (record.ExceptionCode == EXCEPTION_SINGLE_STEP && stepping) {
        stepping = false;
        context.EFlags &= ~trapflag;
        told.after();
        return EXCEPTION_CONTINUE_EXECUTION;
    }
    return EXCEPTION_CONTINUE_SEARCH;
}

// The program's preferred address, from its file: what its line tables
// count from, wherever the system loaded it.
std::uintptr_t preferredbase()
{
    std::array<wchar_t, 32768> name{};
    const DWORD length = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
    if (length == 0 || length >= name.size()) {
        return 0;
    }
    std::ifstream file(name.data(), std::ios::binary);
    std::vector<char> head(4096);
    file.read(head.data(), static_cast<std::streamsize>(head.size()));
    IMAGE_DOS_HEADER dos{};
    std::copy_n(head.data(), sizeof dos, reinterpret_cast<char *>(&dos)); // NOLINT(*-reinterpret-cast)
    IMAGE_NT_HEADERS64 nt{};
    if (dos.e_lfanew <= 0 || static_cast<std::size_t>(dos.e_lfanew) + sizeof nt > head.size()) {
        return 0;
    }
    std::copy_n(head.data() + dos.e_lfanew, sizeof nt,
                reinterpret_cast<char *>(&nt)); // NOLINT(*-reinterpret-cast,*-pointer-arithmetic)
    return static_cast<std::uintptr_t>(nt.OptionalHeader.ImageBase);
}

} // namespace

bool arena::can()
{
    return true;
}

void arena::learn()
{
    loadedat = reinterpret_cast<std::uintptr_t>(GetModuleHandleW(nullptr)); // NOLINT(*-reinterpret-cast)
    preferred = preferredbase();
    const auto *const dos =
        reinterpret_cast<const IMAGE_DOS_HEADER *>(loadedat);            // NOLINT(*-reinterpret-cast)
    const auto *const nt = reinterpret_cast<const IMAGE_NT_HEADERS64 *>( // NOLINT(*-reinterpret-cast)
        loadedat + static_cast<std::uintptr_t>(dos->e_lfanew));
    // The section headers follow the optional header.
    const auto *section = reinterpret_cast<const IMAGE_SECTION_HEADER *>( // NOLINT(*-reinterpret-cast)
        reinterpret_cast<const unsigned char *>(
            &nt->OptionalHeader) + // NOLINT(*-reinterpret-cast,*-pointer-arithmetic)
        nt->FileHeader.SizeOfOptionalHeader);
    for (WORD i = 0; i < nt->FileHeader.NumberOfSections; ++i, ++section) { // NOLINT(*-pointer-arithmetic)
        if ((section->Characteristics & IMAGE_SCN_MEM_EXECUTE) != 0 && textstart == 0) {
            textstart = loadedat + section->VirtualAddress;
            textend = textstart + section->Misc.VirtualSize;
        }
    }
}

std::size_t arena::here(std::uintptr_t *into, std::size_t most)
{
    std::array<void *, 32> frames{};
    const USHORT count = RtlCaptureStackBackTrace(0, static_cast<DWORD>(std::min(most, frames.size())),
                                                  frames.data(), nullptr);
    for (USHORT i = 0; i < count; ++i) {
        into[i] =
            reinterpret_cast<std::uintptr_t>(frames.at(i)); // NOLINT(*-reinterpret-cast,*-pointer-arithmetic)
    }
    return count;
}

void *arena::reserve(std::size_t count, std::size_t &size)
{
    SYSTEM_INFO system{};
    GetSystemInfo(&system);
    size = system.dwPageSize;
    return VirtualAlloc(nullptr, count * size, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
}

void arena::close(void *page, std::size_t size, bool closed)
{
    DWORD was = 0;
    VirtualProtect(page, size, closed ? PAGE_READONLY : PAGE_READWRITE, &was);
}

void arena::catchstores(const Handlers &handlers)
{
    told = handlers;
    thread = GetCurrentThreadId();
    handler = AddVectoredExceptionHandler(1, onexception);
}

void arena::release()
{
    if (handler != nullptr) {
        RemoveVectoredExceptionHandler(handler);
        handler = nullptr;
    }
}

bool arena::handlerskept()
{
    return true;
}

bool arena::offset(std::uintptr_t address, std::uintptr_t &into)
{
    if (address < textstart || address >= textend || preferred == 0) {
        return false;
    }
    into = address - loadedat + preferred;
    return true;
}

#else
#include "child/arena_none.hpp"
#endif
