// Where the learner's exercise files and the check programs are, and which
// version each is (files.cpp), for the builds (prepare.cpp): the one header
// of the checker's that takes paths as the standard library's, and so the
// only one to include <filesystem>, which is long to read.
#pragma once

#include "runner/build.hpp"

#include <cstdint>
#include <filesystem>

namespace checker {

// The tree the exercise is in, the one the checker was built in: where
// the build recorded it, or, where the checker has moved with it, where it
// is now (the build writes beside the checker where it built both); empty
// if neither holds the exercise's folder.  No other folder is looked in.
std::filesystem::path home(const exercise::Exercise &exercise, const std::filesystem::path &checkerfile);

// Where the exercise's file is, in that tree; empty if it is not there.
std::filesystem::path located(const exercise::Exercise &exercise, const std::filesystem::path &checkerfile);

// Whether the exercise's file, where located() finds it, is not the version
// its check was compiled with (`compiled`, that version's fingerprint): it
// has changed, or cannot be found or read.
bool changed(const exercise::Exercise &exercise, std::uint64_t compiled,
             const std::filesystem::path &checkerfile);

// The fingerprint that the check program at `path` was compiled with, as
// it carries it (exercise::stamp()), if it can be read.
bool stampof(const std::filesystem::path &path, std::uint64_t &fingerprint);

// The fingerprint of the file at `path`, if it can be read.
bool fingerprintof(const std::filesystem::path &path, std::uint64_t &fingerprint);

} // namespace checker
