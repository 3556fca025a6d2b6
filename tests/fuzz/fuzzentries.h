#pragma once
// One entry point per parser, shared by the libFuzzer targets (fuzz_*.cpp)
// and by the replay of the checked-in corpus in CTest. Each runs one input
// through the parser and its round trip in a private data and config folder
// (message boxes answered silently) and returns what went wrong, or an empty
// string when every check held. A crash or a sanitizer report is a finding
// too.
#include <QString>

#include <cstddef>
#include <cstdint>
#include <vector>

// The start-up every fuzz target (LLVMFuzzerInitialize) and the corpus
// replay (its test environment) run before their first input, the one way
// into the entry points: a core application when there is none, a program
// object installed for the process's lifetime, the private data and config
// folders, the UI texts and each language's shipped settings. Whatever stops
// it stops a fuzz target and fails the replay alike; a second call does
// nothing.
void fuzzStartUp();

struct TFuzzTarget {
    const char* name;   // also the corpus folder: tests/fuzz/corpus/<name>
    QString (*run)(const uint8_t* data, size_t size);
};

// The verb file: every set through the loader, Save As in the canonical
// layout, and the saved file loaded again to the same rows.
QString fuzzVerbFile(const uint8_t* data, size_t size);
// The statistics file, for each language: load, save, load again; the other
// sections and the entries survive, and a second save changes nothing.
QString fuzzStatFile(const uint8_t* data, size_t size);
// The option store file: save, load, save gives the same bytes, before and
// after every section of the options has been read (and repaired).
QString fuzzOptionStore(const uint8_t* data, size_t size);
// A settings file: the first byte picks the language, the rest is the file;
// loaded twice to the same lists, then a few verbs are conjugated with it.
QString fuzzSettingsFile(const uint8_t* data, size_t size);
// A help folder whose three maps all hold the input: no page outside the
// folder, no range that runs away.
QString fuzzHelpMap(const uint8_t* data, size_t size);
// An engine (first byte) conjugates the verb on the second line, the verb on
// the first line, then the second again: the forms must not change.
QString fuzzConjugate(const uint8_t* data, size_t size);

// An import file (after the first byte, which picks the mode: 0 compare,
// 1 replace, 2 append) into a small verb file, the shipped settings files and
// statistics file. What is stored has its backup of the old file and reads
// back whole: the verb file passes the check, keeps its nine sets, each with
// the rows written and at most 1000; each settings section reads the entries
// written; the statistics file holds every imported entry. An import that
// stores nothing leaves the file as it was.
QString fuzzImport(const uint8_t* data, size_t size);

const std::vector<TFuzzTarget>& fuzzTargets();
