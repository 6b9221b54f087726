// Throughput of loading a questions table: the CSV reader alone, the reader
// into question records, and Python's csv module on the same file, each cold
// and warm.
//
// Cold is what the app does at start: one load in a fresh process, whose
// memory for the records is new and costs a page fault per page. Warm is the
// best of several loads in one process, where the allocator hands back the
// pages of the previous load. A load is timed from opening the file to the
// last record, as an app's start-up would be; warm loads then free what they
// made, which is timed too and reported beside them. Python is timed the same
// way, without its start-up.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "content/CSVParser.h"
#include "content/QuestionEntry.h"
#include "host/io/CsvReader.h"
#include "host/io/Resources.h"

namespace {

constexpr int ROWS = 100000;
constexpr int RUNS = 10;
constexpr int COLD_RUNS = 5;

std::string Quote(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"') out.push_back('"');
        out.push_back(c);
    }
    out.push_back('"');
    return out;
}

// Rows like the content authors' spreadsheets write them: quoted cells with
// commas, quotes and line breaks, and now and then a long article.
std::string GenerateTable() {
    std::mt19937 random(12345);
    const char* words[] = {"de",      "rivier", "stroomt", "naar",    "zee",  "het",
                           "klimaat", "van",    "Europa",  "is",      "mild", "welke",
                           "stad",    "ligt",   "aan",     "de Maas", "in",   "1648"};
    const auto sentence = [&](int length) {
        std::string s;
        for (int i = 0; i < length; ++i) {
            if (i > 0) s += (random() % 9 == 0) ? ", " : " ";
            s += words[random() % std::size(words)];
        }
        return s;
    };
    std::string table;
    table.reserve(ROWS * 260);
    for (int id = 1; id <= ROWS; ++id) {
        const int kind = id % 10;
        const bool article = kind == 3;
        const bool picture = kind == 5;
        std::string articleText;
        if (article) {
            const int paragraphs = (id % 1000 == 3) ? 20 : 1;
            for (int p = 0; p < paragraphs; ++p)
                articleText += sentence(25) + ". \"Citaat\" uit de bron.\r\n";
        }
        // Appends one piece at a time (GCC 12 warns falsely on "literal" + string&&).
        const auto cell = [&](const std::string& text) {
            table += ',';
            table += text;
        };
        table += std::to_string(id);
        cell(std::to_string(1 + id % 40));
        cell(article ? "artikel" : picture ? "afbeelding" : "standaard");
        std::string question = "Vraag ";
        question += std::to_string(id);
        question += ": ";
        question += sentence(12);
        question += '?';
        cell(Quote(question));
        std::string title = "Titel, ";
        title += sentence(4);
        cell(article ? Quote(title) : std::string());
        cell(article ? Quote(articleText) : std::string());
        cell(article ? "Bron: Atlas 2023" : "");
        std::string picturePath = "Pictures\\kaart";
        picturePath += std::to_string(id % 7);
        cell(picture ? picturePath : std::string());
        table += ", ";
        table += std::to_string(id);
        cell(kind % 3 == 0 ? " open" : " meerkeuze");
        table += (id % 4 == 0) ? "\r\n" : "\n";
    }
    return table;
}

template <typename F>
double BestSeconds(F&& run) {
    double best = 1e30;
    for (int i = 0; i < RUNS; ++i) {
        const auto start = std::chrono::steady_clock::now();
        run();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        best = std::min(best, took.count());
    }
    return best;
}

// Reads the table as the app does, through the resource loader.
std::string ReadTable(const host::Resources& resources) {
    auto text = resources.LoadText("questions");
    return text ? std::move(text->text) : std::string();
}

std::size_t CountRows(std::string_view table) {
    host::CsvReader reader(table);
    std::vector<std::string> cells;
    std::size_t rows = 0;
    while (reader.ReadRow(cells)) ++rows;
    return rows;
}

constexpr std::string_view ONCE_READER = "--once-reader";
constexpr std::string_view ONCE_RECORDS = "--once-records";

// One cold load in this fresh process; prints "<seconds> <rows>". The records
// stay until the process ends, as in the app.
int LoadOnce(std::string_view what, const std::filesystem::path& folder) {
    const host::Resources resources(folder);
    const auto start = std::chrono::steady_clock::now();
    const std::string text = ReadTable(resources);
    std::size_t rows = 0;
    std::optional<content::EntryTable<content::QuestionEntry>> entries;
    if (what == ONCE_READER) {
        rows = CountRows(text);
    } else {
        entries = content::CSVParser::ParseEntries<content::QuestionEntry>(text);
        rows = entries ? entries->size() : 0;
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    std::printf("%.6f %zu\n", took.count(), rows);
    return 0;
}

struct Figure {
    double seconds = 0;  // 0: not measured
    long rows = 0;
    double secondsWithFreeing = 0;  // warm loads: also freeing what was loaded
};

// The best of RUNS warm loads of the table into records, through the file.
Figure WarmRecords(const host::Resources& resources) {
    Figure best{1e30, 0, 1e30};
    for (int i = 0; i < RUNS; ++i) {
        const auto start = std::chrono::steady_clock::now();
        std::string text = ReadTable(resources);
        auto entries = content::CSVParser::ParseEntries<content::QuestionEntry>(text);
        const auto loaded = std::chrono::steady_clock::now();
        best.rows = entries ? long(entries->size()) : 0;
        entries.reset();
        std::string().swap(text);
        const auto freed = std::chrono::steady_clock::now();
        best.seconds =
            std::min(best.seconds, std::chrono::duration<double>(loaded - start).count());
        best.secondsWithFreeing =
            std::min(best.secondsWithFreeing, std::chrono::duration<double>(freed - start).count());
    }
    return best;
}

// Runs `command` and scans what it prints; false when it fails.
template <typename... Values>
bool RunAndRead(const std::string& command, const char* format, Values*... values) {
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return false;
    const int got = std::fscanf(pipe, format, values...);
    return ::pclose(pipe) == 0 && got == int(sizeof...(Values));
}

// Best of COLD_RUNS fresh processes of this program, each loading once.
Figure ColdLoad(const std::string& self, std::string_view what,
                const std::filesystem::path& folder) {
    Figure best{1e30, 0};
    for (int i = 0; i < COLD_RUNS; ++i) {
        double seconds = 0;
        long rows = 0;
        const std::string command =
            "\"" + self + "\" " + std::string(what) + " \"" + folder.string() + "\"";
        if (!RunAndRead(command, "%lf %ld", &seconds, &rows)) return {};
        if (seconds < best.seconds) best = {seconds, rows};
    }
    return best;
}

struct PythonFigures {
    Figure cold;
    Figure warm;
};

// Python's csv module in one MODE ("passing" or "keeping"): warm is the best of
// RUNS in one interpreter, cold the best first run of COLD_RUNS interpreters.
PythonFigures Python(const std::filesystem::path& file, const char* mode) {
    PythonFigures figures{{1e30, 0}, {0, 0}};
    for (int i = 0; i < COLD_RUNS; ++i) {
        const int runs = i == 0 ? RUNS : 1;
        const std::string command = "python3 \"" BENCH_PYTHON_SCRIPT "\" \"" + file.string() +
                                    "\" " + mode + " " + std::to_string(runs);
        double first = 0;
        double best = 0;
        double bestWithFreeing = 0;
        long rows = 0;
        if (!RunAndRead(command, "%lf %lf %lf %ld", &first, &best, &bestWithFreeing, &rows))
            return {};
        if (i == 0) figures.warm = {best, rows, bestWithFreeing};
        if (first < figures.cold.seconds) figures.cold = {first, rows};
    }
    return figures;
}

void Report(const char* what, double bytes, const Figure& cold, const Figure& warm) {
    const auto column = [bytes](const Figure& figure) {
        if (figure.seconds <= 0) {
            std::printf("  %36s", "");
            return;
        }
        std::printf("  %7.1f MB/s %9.0f rows/s %6.1f ms", bytes / figure.seconds / 1e6,
                    double(figure.rows) / figure.seconds, figure.seconds * 1e3);
    };
    std::printf("%-34s", what);
    column(cold);
    column(warm);
    std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && (argv[1] == ONCE_READER || argv[1] == ONCE_RECORDS))
        return LoadOnce(argv[1], argv[2]);

    const std::string table = GenerateTable();
    const auto folder =
        std::filesystem::temp_directory_path() / ("quiz-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto file = folder / "questions.csv";
    std::ofstream(file, std::ios::binary) << table;
    const host::Resources resources(folder);
    const double bytes = double(table.size());
    std::printf("questions table: %d rows, %.1f MB\n", ROWS, bytes / 1e6);

    Figure memoryReader;
    memoryReader.seconds = BestSeconds([&] { memoryReader.rows = long(CountRows(table)); });
    Figure fileReader;
    fileReader.seconds =
        BestSeconds([&] { fileReader.rows = long(CountRows(ReadTable(resources))); });
    const Figure records = WarmRecords(resources);
    const std::string self = argv[0];
    const Figure coldReader = ColdLoad(self, ONCE_READER, folder);
    const Figure coldRecords = ColdLoad(self, ONCE_RECORDS, folder);
    const PythonFigures passing = Python(file, "passing");
    const PythonFigures keeping = Python(file, "keeping");
    if (!std::getenv("BENCH_KEEP")) std::filesystem::remove_all(folder);

    const Figure* const measured[] = {&memoryReader, &fileReader, &records, &coldReader,
                                      &coldRecords};
    for (const Figure* figure : measured)
        if (figure->rows != ROWS) {
            std::fprintf(stderr, "bench_csv: read %ld rows, expected %d\n", figure->rows, ROWS);
            return 1;
        }
    const Figure* const python[] = {&passing.cold, &passing.warm, &keeping.cold, &keeping.warm};
    for (const Figure* figure : python)
        if (figure->rows != ROWS) {
            std::fprintf(stderr, "bench_csv: python3 csv run failed\n");
            return 1;
        }

    std::printf("%-34s  %-36s  warm (best of %d)\n", "", "cold (one load, fresh process)", RUNS);
    Report("CsvReader over the text in memory", bytes, {}, memoryReader);
    Report("file through CsvReader", bytes, coldReader, fileReader);
    Report("file into QuestionEntry records", bytes, coldRecords, records);
    Report("Python csv, passing over rows", bytes, passing.cold, passing.warm);
    Report("Python csv, keeping every row", bytes, keeping.cold, keeping.warm);
    std::printf("reader vs Python passing:  cold %.1fx, warm %.1fx\n",
                passing.cold.seconds / coldReader.seconds,
                passing.warm.seconds / fileReader.seconds);
    std::printf("warm loads and freeing what they made: records %.1f ms, Python keeping %.1f ms\n",
                records.secondsWithFreeing * 1e3, keeping.warm.secondsWithFreeing * 1e3);
    std::printf("records vs Python keeping: cold %.1fx, warm %.1fx (with freeing %.1fx)\n",
                keeping.cold.seconds / coldRecords.seconds, keeping.warm.seconds / records.seconds,
                keeping.warm.secondsWithFreeing / records.secondsWithFreeing);
    return 0;
}
