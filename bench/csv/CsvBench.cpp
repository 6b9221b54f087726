// Throughput of loading a questions table: the CSV reader alone, the reader
// into question records, Python's csv module and libcsv (rows of strings) on
// the same file, each cold and warm, and the memory the records take.
//
// Cold is what the app does at start: one load in a fresh process, whose
// memory for the records is new and costs a page fault per page. Warm is the
// best of several loads in one process, where the allocator hands back the
// pages of the previous load. A load is timed from opening the file to the
// last record, as an app's start-up would be. Python is timed the same way,
// without its start-up. Every process runs on one core; cold figures are the
// min and median of COLD_RUNS processes. Memory is what the records load adds
// to the process: resident pages, and of those the private ones, against the
// table's bytes.
#include <fcntl.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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
#include "host/core/Utf16.h"
#include "host/io/CsvReader.h"
#include "host/io/Resources.h"
#include "host/io/WholeFile.h"

#if QUIZ_BENCH_LIBCSV
#include <csv.h>
#endif

namespace {

constexpr int ROWS = 100000;
constexpr int RUNS = 10;
constexpr int COLD_RUNS = 7;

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

std::size_t CountRows(std::string_view table) {
    host::CsvReader reader(table);
    std::vector<std::string_view> cells;
    std::size_t rows = 0;
    while (reader.ReadRow(cells)) ++rows;
    return rows;
}

// The records as the app makes them: the file read by the resource loader,
// the kept cells written over the front of the read text, the rest of it
// given back.
std::optional<content::EntryTable<content::QuestionEntry>> LoadRecords(
    const host::Resources& resources) {
    auto file = resources.LoadTextFile("questions");
    if (!file) return std::nullopt;
    const std::string_view text = host::StripBom(file->View());
    return content::CSVParser::ParseEntriesInPlace<content::QuestionEntry>(file->TakeBlock(), text);
}

// The same records over a mapping of the file instead of a private copy:
// what reading costs. The app does not map its tables: a table shortened
// while the app runs would take the mapped pages with it (SIGBUS).
std::optional<content::EntryTable<content::QuestionEntry>> LoadRecordsMapped(
    const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY);
    struct stat info {};
    if (fd < 0 || ::fstat(fd, &info) != 0) return std::nullopt;
    const std::size_t size = std::size_t(info.st_size);
    void* bytes = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
    ::close(fd);
    if (bytes == MAP_FAILED) return std::nullopt;
    std::shared_ptr<const void> mapping(
        bytes, [size](const void* p) { ::munmap(const_cast<void*>(p), size); });
    const host::TextAsset asset("questions", mapping,
                                std::string_view(static_cast<const char*>(bytes), size));
    return content::CSVParser::ParseEntries<content::QuestionEntry>(asset);
}

#if QUIZ_BENCH_LIBCSV
// libcsv's usual use: every cell copied into a string of its row.
using Rows = std::vector<std::vector<std::string>>;
std::size_t LibcsvRows(const std::filesystem::path& file, Rows& rows) {
    std::ifstream in(file, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    csv_parser parser;
    if (csv_init(&parser, 0) != 0) return 0;
    const auto cell = [](void* data, std::size_t size, void* out) {
        auto& row = static_cast<Rows*>(out)->back();
        if (size == 0)
            row.emplace_back();
        else
            row.emplace_back(static_cast<const char*>(data), size);
    };
    const auto row = [](int, void* out) { static_cast<Rows*>(out)->emplace_back(); };
    rows.emplace_back();
    csv_parse(&parser, text.data(), text.size(), cell, row, &rows);
    csv_fini(&parser, cell, row, &rows);
    csv_free(&parser);
    if (!rows.empty() && rows.back().empty()) rows.pop_back();
    return rows.size();
}
#endif

constexpr std::string_view ONCE_READER = "--once-reader";
constexpr std::string_view ONCE_RECORDS = "--once-records";
constexpr std::string_view ONCE_LIBCSV = "--once-libcsv";
constexpr std::string_view ONCE_MAPPED = "--once-records-mapped";

// Resident and private (anonymous) bytes of this process, and of those the
// ones on large pages.
struct Memory {
    double resident = 0;
    double anonymous = 0;
    double large = 0;
};

Memory MemoryNow() {
    Memory memory;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        long kb = 0;
        if (std::sscanf(line.c_str(), "RssAnon: %ld kB", &kb) == 1) memory.anonymous = kb * 1024.0;
        if (std::sscanf(line.c_str(), "VmRSS: %ld kB", &kb) == 1) memory.resident = kb * 1024.0;
    }
    std::ifstream rollup("/proc/self/smaps_rollup");
    for (std::string line; std::getline(rollup, line);) {
        long kb = 0;
        if (std::sscanf(line.c_str(), "AnonHugePages: %ld kB", &kb) == 1)
            memory.large = kb * 1024.0;
    }
    return memory;
}

// One cold load in this fresh process; prints "<seconds> <rows> <resident
// bytes added> <private bytes added> <bytes on large pages added>". What it loaded stays until the
// process ends, as in the app.
int LoadOnce(std::string_view what, const std::filesystem::path& folder) {
    const host::Resources resources(folder);
    const Memory before = MemoryNow();
    const auto start = std::chrono::steady_clock::now();
    std::size_t rows = 0;
    std::optional<content::EntryTable<content::QuestionEntry>> entries;
#if QUIZ_BENCH_LIBCSV
    Rows libcsvRows;
#endif
    if (what == ONCE_READER) {
        const auto asset = resources.LoadText("questions");
        rows = asset ? CountRows(asset->Text()) : 0;
    } else if (what == ONCE_RECORDS) {
        entries = LoadRecords(resources);
        rows = entries ? entries->size() : 0;
    } else if (what == ONCE_MAPPED) {
        entries = LoadRecordsMapped(folder / "questions.csv");
        rows = entries ? entries->size() : 0;
    } else {
#if QUIZ_BENCH_LIBCSV
        rows = LibcsvRows(folder / "questions.csv", libcsvRows);
#endif
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    const Memory after = MemoryNow();
    std::printf("%.6f %zu %.0f %.0f %.0f\n", took.count(), rows, after.resident - before.resident,
                after.anonymous - before.anonymous, after.large - before.large);
    return 0;
}

struct Figure {
    double seconds = 0;  // 0: not measured; the best
    long rows = 0;
    double median = 0;  // cold: the median of the processes
    Memory memory;      // cold records: what the load added
};

// Runs `command` and scans what it prints; false when it fails.
template <typename... Values>
bool RunAndRead(const std::string& command, const char* format, Values*... values) {
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return false;
    const int got = std::fscanf(pipe, format, values...);
    return ::pclose(pipe) == 0 && got == int(sizeof...(Values));
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// COLD_RUNS fresh processes of this program, each loading once.
Figure ColdLoad(const std::string& self, std::string_view what,
                const std::filesystem::path& folder) {
    Figure best;
    best.seconds = 1e30;
    std::vector<double> times;
    for (int i = 0; i < COLD_RUNS; ++i) {
        double seconds = 0, resident = 0, anonymous = 0, large = 0;
        long rows = 0;
        const std::string command =
            "\"" + self + "\" " + std::string(what) + " \"" + folder.string() + "\"";
        if (!RunAndRead(command, "%lf %ld %lf %lf %lf", &seconds, &rows, &resident, &anonymous,
                        &large))
            return {};
        times.push_back(seconds);
        if (seconds < best.seconds) best = {seconds, rows, 0, {resident, anonymous, large}};
    }
    best.median = Median(times);
    return best;
}

// Python's csv module in one MODE ("passing" or "keeping"): warm is the best of
// RUNS in one interpreter, cold the first load of each of COLD_RUNS interpreters.
struct PythonFigures {
    Figure cold;
    Figure warm;
};

PythonFigures Python(const std::filesystem::path& file, const char* mode) {
    PythonFigures figures;
    figures.cold.seconds = 1e30;
    std::vector<double> firsts;
    for (int i = 0; i < COLD_RUNS; ++i) {
        const int runs = i == 0 ? RUNS : 1;
        const std::string command = "python3 \"" BENCH_PYTHON_SCRIPT "\" \"" + file.string() +
                                    "\" " + mode + " " + std::to_string(runs);
        double first = 0, best = 0, bestWithFreeing = 0;
        long rows = 0;
        if (!RunAndRead(command, "%lf %lf %lf %ld", &first, &best, &bestWithFreeing, &rows))
            return {};
        if (i == 0) {
            figures.warm.seconds = best;
            figures.warm.rows = rows;
        }
        firsts.push_back(first);
        if (first < figures.cold.seconds) {
            figures.cold.seconds = first;
            figures.cold.rows = rows;
        }
    }
    figures.cold.median = Median(firsts);
    return figures;
}

void Report(const char* what, double bytes, const Figure& cold, const Figure& warm) {
    std::printf("%-34s", what);
    if (cold.seconds > 0)
        std::printf("  %7.1f / %7.1f MB/s %6.1f / %6.1f ms", bytes / cold.seconds / 1e6,
                    bytes / cold.median / 1e6, cold.seconds * 1e3, cold.median * 1e3);
    else
        std::printf("  %38s", "");
    if (warm.seconds > 0)
        std::printf("  %7.1f MB/s %6.1f ms", bytes / warm.seconds / 1e6, warm.seconds * 1e3);
    std::printf("\n");
}

void Ratio(const char* what, const Figure& ours, const Figure& theirs, const char* goal) {
    if (ours.seconds <= 0 || theirs.seconds <= 0) return;
    std::printf("%-34s  cold %.1fx (min) / %.1fx (median)  %s\n", what,
                theirs.seconds / ours.seconds, theirs.median / ours.median, goal);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && (argv[1] == ONCE_READER || argv[1] == ONCE_RECORDS || argv[1] == ONCE_LIBCSV ||
                      argv[1] == ONCE_MAPPED))
        return LoadOnce(argv[1], argv[2]);
    // Every process of the run on one core: bench_csv [core, default 2].
    const int core = argc > 1 ? std::atoi(argv[1]) : 2;
    cpu_set_t cpus;
    CPU_ZERO(&cpus);
    CPU_SET(core, &cpus);
    if (sched_setaffinity(0, sizeof cpus, &cpus) != 0) std::perror("sched_setaffinity");

    const std::string table = GenerateTable();
    const auto folder =
        std::filesystem::temp_directory_path() / ("quiz-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto file = folder / "questions.csv";
    std::ofstream(file, std::ios::binary) << table;
    const host::Resources resources(folder);
    const double bytes = double(table.size());
    std::printf("questions table: %d rows, %.1f MB, on core %d\n", ROWS, bytes / 1e6, core);

    Figure memoryReader;
    memoryReader.seconds = BestSeconds([&] { memoryReader.rows = long(CountRows(table)); });
    Figure records;
    std::size_t arenaBytes = 0;
    records.seconds = BestSeconds([&] {
        const auto loaded = LoadRecords(resources);
        records.rows = loaded ? long(loaded->size()) : 0;
        arenaBytes = loaded ? loaded->Text().HeldBytes() : 0;
    });
    const std::string self = argv[0];
    const Figure coldReader = ColdLoad(self, ONCE_READER, folder);
    const Figure coldRecords = ColdLoad(self, ONCE_RECORDS, folder);
    const Figure coldMapped = ColdLoad(self, ONCE_MAPPED, folder);
#if QUIZ_BENCH_LIBCSV
    Figure libcsv;
    libcsv.seconds = BestSeconds([&] {
        Rows rows;
        libcsv.rows = long(LibcsvRows(file, rows));
    });
    const Figure coldLibcsv = ColdLoad(self, ONCE_LIBCSV, folder);
#else
    const Figure libcsv{}, coldLibcsv{};
#endif
    const PythonFigures passing = Python(file, "passing");
    const PythonFigures keeping = Python(file, "keeping");
    if (!std::getenv("BENCH_KEEP")) std::filesystem::remove_all(folder);

    std::vector<const Figure*> measured = {&memoryReader, &records,      &coldReader,
                                           &coldRecords,  &coldMapped,   &passing.cold,
                                           &passing.warm, &keeping.cold, &keeping.warm};
#if QUIZ_BENCH_LIBCSV
    measured.push_back(&libcsv);
    measured.push_back(&coldLibcsv);
#endif
    for (const Figure* figure : measured)
        if (figure->rows != ROWS) {
            std::fprintf(stderr, "bench_csv: a load read %ld rows, expected %d\n", figure->rows,
                         ROWS);
            return 1;
        }

    std::printf("%-34s  %-38s  warm (best of %d)\n", "",
                ("cold, min / median of " + std::to_string(COLD_RUNS) + " processes").c_str(),
                RUNS);
    Report("CsvReader over the text in memory", bytes, {}, memoryReader);
    Report("file through CsvReader", bytes, coldReader, {});
    Report("file into QuestionEntry records", bytes, coldRecords, records);
    Report("  the same over a mapped file", bytes, coldMapped, {});
    Report("libcsv, keeping rows of strings", bytes, coldLibcsv, libcsv);
    Report("Python csv, passing over rows", bytes, passing.cold, passing.warm);
    Report("Python csv, keeping every row", bytes, keeping.cold, keeping.warm);
    Ratio("records vs Python keeping", coldRecords, keeping.cold, "(goal >= 10x)");
    Ratio("  over a mapped file", coldMapped, keeping.cold, "(not what the app does)");
    Ratio("records vs libcsv keeping", coldRecords, coldLibcsv, "(goal >= 2x)");
    Ratio("reader vs Python passing", coldReader, passing.cold, "");
    std::printf("records' memory: %.2fx the table's bytes resident, %.2fx private (goal <= 1.5x)\n",
                coldRecords.memory.resident / bytes, coldRecords.memory.anonymous / bytes);
    // Where it goes: the kept cells (unescaped, repeated words once), the
    // records and the list of them.
    std::printf("  of which: kept text %.2fx, records %.2fx (%zu bytes each), list %.2fx\n",
                double(arenaBytes) / bytes, double(ROWS * sizeof(content::QuestionEntry)) / bytes,
                sizeof(content::QuestionEntry), double(ROWS * sizeof(void*)) / bytes);
    // Large pages are the system's to give; without them the load is slower.
    std::printf("records' memory on large pages: %.1f of %.1f MB\n", coldRecords.memory.large / 1e6,
                coldRecords.memory.anonymous / 1e6);
    return 0;
}
