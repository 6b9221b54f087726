#pragma once

#include <cstddef>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "host/io/Resources.h"
#include "tools/ContentCheckRules.h"

namespace tools {

enum class Severity { Error, Warning };

// One finding of the content check, pointing at a place in a resource file.
struct ContentProblem {
    Severity severity = Severity::Error;
    std::string file;        // relative to the resources root, e.g. "Database/Questions.csv"
    std::size_t line = 0;    // 1-based; 0 for the file as a whole
    std::size_t column = 0;  // 1-based, in characters
    std::string message;
    // The line that stands for a file's findings past the first hundred; it
    // is not a finding of its own.
    bool summary = false;

    // "<root>/<file>:<line>:<column>: error: <message>" (no line and column
    // for a whole file).
    std::string Format(const std::filesystem::path& root) const;
};

struct ContentReport {
    std::vector<ContentProblem> problems;  // by file, then line and column
    // A file's findings past the first hundred are counted here, not listed
    // (one summary line stands for them).
    static constexpr std::size_t LISTED_PER_FILE = 100;
    std::size_t unlistedErrors = 0;
    std::size_t unlistedWarnings = 0;

    // Every finding, listed or not.
    std::size_t Errors() const;
    std::size_t Warnings() const;
};

// Reads an edition's resources as the app does and reports what would go
// wrong for pupils: unreadable or missing tables and settings, bad integers,
// unknown type words, broken links between tables, duplicate IDs, questions
// that cannot be answered right, missing or unreadable pictures and
// semicolon-separated rows as errors; typed answers that wrong answers pass
// (numbers, short words near other real words, answers near each other),
// answers that other questions of the theme give away, pictures above the
// size the app shows, chapters or themes too small for their quizzes, and
// questions without an explanation (unless the rules list the edition's as
// still being written) and what a teacher would mark otherwise (ClassroomChecks)
// as warnings. Links between tables are judged only when both tables load.
ContentReport CheckContent(const host::Resources& resources, const ContentCheckRules& rules);

// With the rules built into the check.
ContentReport CheckContent(const host::Resources& resources);

// Prints every problem, one a line, and a count; returns the exit status
// (1 when there are errors, else 0).
int PrintContentReport(const ContentReport& report, const std::filesystem::path& root,
                       std::ostream& out);

}  // namespace tools
